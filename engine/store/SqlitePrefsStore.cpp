#include "engine/store/SqlitePrefsStore.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace engine {

namespace {

std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return ".";
}

} // namespace

std::filesystem::path DefaultPrefsPath() {
    // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const std::filesystem::path base = dataHome && std::filesystem::path(dataHome).is_absolute()
                                           ? std::filesystem::path(dataHome)
                                           : HomeFolder() / ".local" / "share";
    return base / "kelmar2" / "prefs.sqlite";
}

SqlitePrefsStore::SqlitePrefsStore(std::filesystem::path path)
    : path(std::move(path)), db(this->path), values(db.ReadAll()) {}

SqlitePrefsStore::~SqlitePrefsStore() {
    db.Commit(values);
}

template <typename T> T SqlitePrefsStore::Get(const std::string& key, T fallback) const {
    auto it = values.find(key);
    if (it == values.end()) return fallback;
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : fallback;
}

bool SqlitePrefsStore::HasKey(const std::string& key) const {
    return values.count(key) != 0;
}
int SqlitePrefsStore::GetInt(const std::string& key, int fallback) const {
    return Get(key, fallback);
}
float SqlitePrefsStore::GetFloat(const std::string& key, float fallback) const {
    return Get(key, fallback);
}
std::string SqlitePrefsStore::GetString(const std::string& key, const std::string& fallback) const {
    return Get(key, fallback);
}

void SqlitePrefsStore::Set(const std::string& key, PrefsValue value) {
    auto [it, inserted] = values.insert_or_assign(key, std::move(value));
    db.Write(it->first, it->second);
}
void SqlitePrefsStore::SetInt(const std::string& key, int value) {
    Set(key, value);
}
void SqlitePrefsStore::SetFloat(const std::string& key, float value) {
    Set(key, value);
}
void SqlitePrefsStore::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

void SqlitePrefsStore::DeleteKey(const std::string& key) {
    values.erase(key);
    db.Erase(key);
}
void SqlitePrefsStore::DeleteAll() {
    values.clear();
    db.EraseAll();
}
void SqlitePrefsStore::Save() {
    db.Commit(values);
}

bool SqlitePrefsStore::InStep() const {
    return db.InStep();
}

} // namespace engine
