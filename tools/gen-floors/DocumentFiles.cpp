/*
 * Writes a set of floor documents under a root, compares it with the files there, and reads the
 * two tables the floors are built from. Writing and comparing leave the single file to the shared
 * tooldocs helpers and differ in how they take a failure. ReadFloorTable first groups the units by
 * factory, which decides what floors exist, and then adds names to those floors.
 */
#include "tools/gen-floors/DocumentFiles.h"

#include "tools/common/DocumentFiles.h"

namespace genfloors {

bool WriteDocuments(const std::filesystem::path& root, const DocumentSet& documents) {
    for (const auto& [name, document] : documents) {
        // Stops at the first failure; documents written before it stay on disk.
        if (!tooldocs::WriteDocument(root / name, document)) return false;
    }
    return true;
}

std::vector<std::string> DifferingDocuments(const std::filesystem::path& root, const DocumentSet& documents) {
    std::vector<std::string> differing;
    for (const auto& [name, document] : documents)
        if (tooldocs::Differs(root / name, document)) differing.push_back(name);
    return differing;
}

namespace {

// The rows of "<root>/json/<name>.json"; none (named in `errors`) when the file is not a table.
std::optional<Json> Rows(const std::filesystem::path& root, const std::string& name, std::vector<std::string>& errors) {
    const auto text = tooldocs::FileText(root / "json" / (name + ".json"));
    // With exceptions switched off, text that is not JSON parses to a discarded value. That is no
    // object, so it falls through to the same error as a missing file.
    const Json table = text ? Json::parse(*text, nullptr, false) : Json();
    if (table.is_object() && table.contains("itemList") && table["itemList"].is_array()) return table["itemList"];
    errors.push_back("json/" + name + ".json: missing or not a table; the floors cannot be built from it");
    return std::nullopt;
}

// The field is looked up before it is read, because indexing a const object by a missing key is
// not allowed. A 3.0 or a "3" does not count as an integer.
bool IsInt(const Json& row, const char* field) {
    return row.contains(field) && row[field].is_number_integer();
}

} // namespace

FloorTable ReadFloorTable(const std::filesystem::path& root, std::vector<std::string>& errors) {
    FloorTable floors;
    std::map<int, std::vector<int>> byFactory;
    if (const auto rows = Rows(root, "sceneUnit", errors)) {
        for (const Json& row : *rows) {
            if (IsInt(row, "sceneId") && IsInt(row, "id"))
                byFactory[row["sceneId"].get<int>()].push_back(row["id"].get<int>());
        }
    }
    for (const auto& [fid, ids] : byFactory) {
        // Rows keep their order in the file, so the ids 11, 12, 13 of one factory become its
        // stations 0, 1, 2. A factory with two or four units is reported and gets no floor.
        if (ids.size() != 3) {
            errors.push_back("json/sceneUnit.json: factory " + std::to_string(fid) + " has " +
                             std::to_string(ids.size()) + " units; a floor has three stations");
            continue;
        }
        floors[fid].units = {ids[0], ids[1], ids[2]};
    }
    if (const auto rows = Rows(root, "scene", errors)) {
        for (const Json& row : *rows) {
            // The contains check comes before the indexing below, which would otherwise create a
            // floor without units for a factory that was left out above.
            if (IsInt(row, "id") && row.contains("name") && row["name"].is_string() &&
                floors.contains(row["id"].get<int>()))
                floors[row["id"].get<int>()].name = row["name"].get<std::string>();
        }
    }
    return floors;
}

} // namespace genfloors
