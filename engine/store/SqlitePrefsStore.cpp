/*
 * Ties the in-memory preference map to its SQLite file: the map is filled once at construction,
 * later changes pass to the database through the hooks, and Save or destruction commits them.
 */
#include "engine/store/SqlitePrefsStore.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace engine {

namespace {

std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    // Reached when HOME is unset or empty; without a user entry the current folder is used.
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

// db is built from the member because the parameter has been moved from, so path must be declared
// before db.
SqlitePrefsStore::SqlitePrefsStore(std::filesystem::path path) : path(std::move(path)), db(this->path) {
    Fill(db.ReadAll());
}

SqlitePrefsStore::~SqlitePrefsStore() {
    db.Commit(Values());
}

void SqlitePrefsStore::Written(const std::string& key, const PrefsValue& value) {
    db.Write(key, value);
}
void SqlitePrefsStore::Erased(const std::string& key) {
    db.Erase(key);
}
void SqlitePrefsStore::ErasedAll() {
    db.EraseAll();
}
void SqlitePrefsStore::Save() {
    db.Commit(Values());
}

bool SqlitePrefsStore::InStep() const {
    return db.InStep();
}

} // namespace engine
