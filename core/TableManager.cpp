#include "core/TableManager.h"

#include "core/GameContext.h"

#include <fstream>
#include <sstream>

namespace {

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

} // namespace

TableManager::TextLoader TableManager::DiskLoader(std::filesystem::path root) {
    return [root = std::move(root)](const std::string& path) { return ReadFile(root / (path + ".json")); };
}

void TableManager::SetLoader(TextLoader textLoader) {
    GameContext::Current().bindings.tableFiles = std::move(textLoader);
}

void TableManager::UseTables(std::span<const TableFile> order) {
    tables = order;
}

void TableManager::Init() {
    for (const TableFile& file : tables) {
        if (file.load) file.load();
    }
}

std::optional<std::string> TableManager::Read(const std::string& path) const {
    const TextLoader& loader = GameContext::Current().bindings.tableFiles;
    if (loader) return loader(path);
    static const TextLoader fromWorkingFolder = DiskLoader("resources");
    return fromWorkingFolder(path);
}

std::optional<std::string> TableManager::GetJson(const std::string& name) const {
    return Read(std::string(JsonDirectory) + name);
}

std::optional<std::string> TableManager::GetLanguageJson(const std::string& name) const {
    return Read(std::string(LanguageDirectory) + name);
}
