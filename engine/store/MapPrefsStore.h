#pragma once
// MapPrefsStore: the in-memory half every PrefsStore shares: the values by key, each with its type.
// - Reads come from the map: a getter returns the fallback for an absent key or a value of another type.
// - A change updates the map first, then tells the store behind it (Written, Erased, ErasedAll), which decides
//   what reaches a file and when. Setting the value a key holds already (floats bit for bit) changes nothing and
//   tells nobody: the store behind has it, written or pending.
#include "engine/store/PrefsStore.h"
#include "engine/store/PrefsValue.h"

#include <utility>

namespace engine {

class MapPrefsStore : public PrefsStore {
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

protected:
    // Replaces every value without telling the store behind (what it read back from its file).
    void Fill(PrefsValues read) { values = std::move(read); }
    const PrefsValues& Values() const { return values; }

private:
    virtual void Written(const std::string& /*key*/, const PrefsValue& /*value*/) {}
    virtual void Erased(const std::string& /*key*/) {}
    virtual void ErasedAll() {}

    static bool Same(const PrefsValue& a, const PrefsValue& b);
    template <typename T> T Get(const std::string& key, T fallback) const;
    void Set(const std::string& key, PrefsValue value);

    PrefsValues values;
};

} // namespace engine
