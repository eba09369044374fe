/*
 * Turns table names into resource paths and their text, and runs the registered table loaders. The
 * text loader is looked up in the current GameContext at each read, so one bound later takes
 * effect from the next read.
 */
#include "core/TableManager.h"

#include "core/GameContext.h"
#include "engine/res/TextResources.h"

TableManager::TextLoader TableManager::DiskLoader(std::filesystem::path root) {
    // The lambda owns its file reader, so the returned loader stays usable after this call.
    return [files = engine::TextResources(std::move(root))](const std::string& path) {
        return files.Load(path + ".json");
    };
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
    // Built once, on the first read without a bound loader, then reused.
    static const TextLoader fromWorkingFolder = DiskLoader("resources");
    return fromWorkingFolder(path);
}

std::optional<std::string> TableManager::GetJson(const std::string& name) const {
    return Read(std::string(JsonDirectory) + name);
}

std::optional<std::string> TableManager::GetLanguageJson(const std::string& name) const {
    return Read(std::string(LanguageDirectory) + name);
}
