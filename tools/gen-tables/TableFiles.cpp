#include "tools/gen-tables/TableFiles.h"

#include "tools/common/DocumentFiles.h"

namespace gentables {

std::string DocumentText(const Json& document) {
    return tooldocs::DocumentText(document);
}

std::filesystem::path TablePath(const std::filesystem::path& root, const std::string& name) {
    return name == "language" ? root / "language" / "language.json" : root / "json" / (name + ".json");
}

bool WriteTables(const std::filesystem::path& root, const TableSet& tables) {
    for (const auto& [name, document] : tables) {
        if (!tooldocs::WriteDocument(TablePath(root, name), document)) return false;
    }
    return true;
}

std::vector<std::string> DifferingTables(const std::filesystem::path& root, const TableSet& tables) {
    std::vector<std::string> differing;
    for (const auto& [name, document] : tables)
        if (tooldocs::Differs(TablePath(root, name), document)) differing.push_back(name);
    return differing;
}

TableSet ReadTables(const std::filesystem::path& root, std::vector<std::string>& errors) {
    TableSet tables;
    for (const std::string& name : AllTableNames()) {
        const auto path = TablePath(root, name);
        const auto text = tooldocs::FileText(path);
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
