/*
 * Moves table documents between memory and disk. Writing and comparing both go through the shared
 * document helpers, while reading and comparing take the file text from the game's own loader. The
 * list of known names comes from the game's table list and decides which files are read.
 */
#include "tools/gen-tables/TableFiles.h"

#include "app/GameTables.h"
#include "core/TableManager.h"
#include "tools/common/DocumentFiles.h"

namespace gentables {

namespace {

// The file of a table as the game reads it.
std::optional<std::string> TableText(const std::filesystem::path& root, const std::string& name) {
    return TableManager::DiskLoader(root)(name == "language" ? "language/language" : "json/" + name);
}

} // namespace

std::string DocumentText(const Json& document) {
    return tooldocs::DocumentText(document);
}

std::filesystem::path TablePath(const std::filesystem::path& root, const std::string& name) {
    return name == "language" ? root / "language" / "language.json" : root / "json" / (name + ".json");
}

bool WriteTables(const std::filesystem::path& root, const TableSet& tables) {
    for (const auto& [name, document] : tables) {
        // Stops at the first failure, so files written before it keep their new content.
        if (!tooldocs::WriteDocument(TablePath(root, name), document)) return false;
    }
    return true;
}

std::vector<std::string> DifferingTables(const std::filesystem::path& root, const TableSet& tables) {
    std::vector<std::string> differing;
    for (const auto& [name, document] : tables)
        if (TableText(root, name) != DocumentText(document)) differing.push_back(name);
    return differing;
}

TableSet ReadTables(const std::filesystem::path& root, std::vector<std::string>& errors) {
    TableSet tables;
    for (const std::string& name : AllTableNames()) {
        const auto text = TableText(root, name);
        if (!text) continue; // the validator names missing tables
        // With exceptions turned off, a syntax error comes back as a discarded value. That table
        // stays out of the result and reading goes on with the next.
        Json document = Json::parse(*text, nullptr, false);
        if (document.is_discarded()) {
            errors.push_back(name + ".json: not valid JSON");
            continue;
        }
        tables[name] = std::move(document);
    }
    return tables;
}

const std::vector<std::string>& AllTableNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const TableFile& table : GameTables())
            all.emplace_back(table.name);
        return all;
    }();
    return names;
}

} // namespace gentables
