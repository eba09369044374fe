#include "tools/gen-tables/TableFiles.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace gentables {

namespace {

std::optional<std::string> FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

std::string DocumentText(const Json& document) {
    return document.dump(2, ' ', false) + "\n";
}

std::filesystem::path TablePath(const std::filesystem::path& root, const std::string& name) {
    return name == "language" ? root / "language" / "language.json" : root / "json" / (name + ".json");
}

bool WriteTables(const std::filesystem::path& root, const TableSet& tables) {
    for (const auto& [name, document] : tables) {
        const auto path = TablePath(root, name);
        std::error_code error;
        std::filesystem::create_directories(path.parent_path(), error);
        std::ofstream out(path, std::ios::binary);
        out << DocumentText(document);
        if (!out) {
            std::cerr << "cannot write " << path.string() << "\n";
            return false;
        }
    }
    return true;
}

std::vector<std::string> DifferingTables(const std::filesystem::path& root, const TableSet& tables) {
    std::vector<std::string> differing;
    for (const auto& [name, document] : tables)
        if (FileText(TablePath(root, name)) != DocumentText(document)) differing.push_back(name);
    return differing;
}

TableSet ReadTables(const std::filesystem::path& root, std::vector<std::string>& errors) {
    TableSet tables;
    for (const std::string& name : AllTableNames()) {
        const auto path = TablePath(root, name);
        const auto text = FileText(path);
        if (!text) continue; // the validator names missing tables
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
    static const std::vector<std::string> names{"language",      "signIn",          "guestTalk", "battle",
                                                "reputation",    "randomName",      "rank",      "manager",
                                                "managerGroup",  "managerUpgrade",  "chef",      "guest",
                                                "rocketUpgrade", "scene",           "sceneUnit", "sceneUnlockCondition",
                                                "unitSellCoin",  "unitUpgradeCoin", "waiter",    "task",
                                                "achievement",   "mainLine",        "title"};
    return names;
}

} // namespace gentables
