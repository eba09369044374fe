/*
 * Holds preferences in a map for the life of the object and writes nothing out; Save only raises a
 * counter. The getters share one lookup, which hands back the fallback for an absent key or for a
 * value held under another type.
 */
#include "engine/store/MemoryPrefsStore.h"

namespace engine {

template <typename T> T MemoryPrefsStore::Get(const std::string& key, T fallback) const {
    auto it = values.find(key);
    if (it == values.end()) return fallback;
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : fallback;
}

bool MemoryPrefsStore::HasKey(const std::string& key) const {
    return values.count(key) != 0;
}
int MemoryPrefsStore::GetInt(const std::string& key, int fallback) const {
    return Get(key, fallback);
}
float MemoryPrefsStore::GetFloat(const std::string& key, float fallback) const {
    return Get(key, fallback);
}
std::string MemoryPrefsStore::GetString(const std::string& key, const std::string& fallback) const {
    return Get(key, fallback);
}

void MemoryPrefsStore::SetInt(const std::string& key, int value) {
    // Assigning to the variant replaces the type along with the value, so a key that held text
    // reads as an int afterwards.
    values[key] = value;
}
void MemoryPrefsStore::SetFloat(const std::string& key, float value) {
    values[key] = value;
}
void MemoryPrefsStore::SetString(const std::string& key, const std::string& value) {
    values[key] = value;
}

void MemoryPrefsStore::DeleteKey(const std::string& key) {
    values.erase(key);
}
void MemoryPrefsStore::DeleteAll() {
    values.clear();
}
void MemoryPrefsStore::Save() {
    ++saves;
}

} // namespace engine
