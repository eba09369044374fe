/*
 * Keeps preferences in a hash map and answers reads from it alone, so a lookup never reaches the
 * store behind. Setters funnel through Set, which compares, updates the map and then calls the
 * Written hook; deletions change the map first and call their own hooks afterwards.
 */
#include "engine/store/MapPrefsStore.h"

#include <bit>
#include <cstdint>

namespace engine {

template <typename T> T MapPrefsStore::Get(const std::string& key, T fallback) const {
    const auto it = values.find(key);
    if (it == values.end()) return fallback;
    const T* value = std::get_if<T>(&it->second);
    // A key set as int 3 and read with GetFloat gives the fallback: get_if matches the held type
    // and converts nothing.
    return value ? *value : fallback;
}

bool MapPrefsStore::HasKey(const std::string& key) const {
    return values.contains(key);
}
int MapPrefsStore::GetInt(const std::string& key, int fallback) const {
    return Get(key, fallback);
}
float MapPrefsStore::GetFloat(const std::string& key, float fallback) const {
    return Get(key, fallback);
}
std::string MapPrefsStore::GetString(const std::string& key, const std::string& fallback) const {
    return Get(key, fallback);
}

// Floats by their bits: -0 is not 0, and a NaN is the NaN it was.
bool MapPrefsStore::Same(const PrefsValue& a, const PrefsValue& b) {
    const float* x = std::get_if<float>(&a);
    const float* y = std::get_if<float>(&b);
    if (x && y) return std::bit_cast<std::uint32_t>(*x) == std::bit_cast<std::uint32_t>(*y);
    // Variant equality compares the held type too, so int 1 and float 1.0f differ and the new type
    // is written.
    return a == b;
}

void MapPrefsStore::Set(const std::string& key, PrefsValue value) {
    const auto it = values.find(key);
    if (it != values.end() && Same(it->second, value)) return;
    const auto [kept, inserted] = values.insert_or_assign(key, std::move(value));
    // Passes the map's own entry, since value has been moved from.
    Written(kept->first, kept->second);
}
void MapPrefsStore::SetInt(const std::string& key, int value) {
    Set(key, value);
}
void MapPrefsStore::SetFloat(const std::string& key, float value) {
    Set(key, value);
}
void MapPrefsStore::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

void MapPrefsStore::DeleteKey(const std::string& key) {
    values.erase(key);
    Erased(key);
}
void MapPrefsStore::DeleteAll() {
    values.clear();
    ErasedAll();
}

} // namespace engine
