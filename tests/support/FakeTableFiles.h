#pragma once
// FakeTableFiles: serves table files from memory to the current game context while alive, counting reads; the
// context's loader before it is back afterwards.
#include "core/GameContext.h"
#include "core/TableManager.h"

#include <map>
#include <optional>
#include <string>

struct FakeTableFiles {
    // Resource path ("json/rank") to file text.
    std::map<std::string, std::string> files;
    std::map<std::string, int> reads;
    std::vector<std::string> readOrder;

    FakeTableFiles() : previous(GameContext::Current().bindings.tableFiles) {
        TableManager::Instance().SetLoader([this](const std::string& path) -> std::optional<std::string> {
            ++reads[path];
            readOrder.push_back(path);
            auto file = files.find(path);
            if (file == files.end()) return std::nullopt;
            return file->second;
        });
    }
    ~FakeTableFiles() { TableManager::Instance().SetLoader(previous); }
    FakeTableFiles(const FakeTableFiles&) = delete;
    FakeTableFiles& operator=(const FakeTableFiles&) = delete;

private:
    TableManager::TextLoader previous;
};
