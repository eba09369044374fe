#include "engine/store/MapPrefsStore.h"

namespace engine {

template <typename T> T MapPrefsStore::Get(const std::string& key, T fallback) const {
    const auto it = values.find(key);
    if (it == values.end()) return fallback;
    const T* value = std::get_if<T>(&it->second);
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

void MapPrefsStore::Set(const std::string& key, PrefsValue value) {
    const auto [it, inserted] = values.insert_or_assign(key, std::move(value));
    Written(it->first, it->second);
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
