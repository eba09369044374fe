#pragma once
// FakeTableFiles: serves table files from memory while alive, counting reads; the disk loader is back afterwards.
#include "core/TableManager.h"

#include <map>
#include <optional>
#include <string>

struct FakeTableFiles {
    // Resource path ("json/rank") to file text.
    std::map<std::string, std::string> files;
    std::map<std::string, int> reads;
    std::vector<std::string> readOrder;

    FakeTableFiles() {
        TableManager::Instance().SetLoader([this](const std::string& path) -> std::optional<std::string> {
            ++reads[path];
            readOrder.push_back(path);
            auto file = files.find(path);
            if (file == files.end()) return std::nullopt;
            return file->second;
        });
    }
    ~FakeTableFiles() { TableManager::Instance().SetLoader(TableManager::DiskLoader("resources")); }
    FakeTableFiles(const FakeTableFiles&) = delete;
    FakeTableFiles& operator=(const FakeTableFiles&) = delete;
};
