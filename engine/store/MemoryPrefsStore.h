#pragma once
// MemoryPrefsStore: a PrefsStore kept in memory, for tests.
// - Behaves as the durable store does, key types included.
// - Counts Save() calls so a test can see that a change was flushed.
#include "engine/store/PrefsStore.h"

#include <map>
#include <variant>

namespace engine {

class MemoryPrefsStore : public PrefsStore {
public:
    bool HasKey(const std::string& key) const override;
    int GetInt(const std::string& key, int fallback = 0) const override;
    float GetFloat(const std::string& key, float fallback = 0.0f) const override;
    std::string GetString(const std::string& key, const std::string& fallback = "") const override;

    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;

    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    void Save() override;

    int SaveCount() const { return saves; }

private:
    template <typename T> T Get(const std::string& key, T fallback) const;

    std::map<std::string, std::variant<int, float, std::string>> values;
    int saves = 0;
};

} // namespace engine
