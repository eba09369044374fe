#pragma once
// SqlitePrefsStore: the durable PrefsStore, one SQLite file with one row per key and its type.
// - Reads come from memory; every change goes to the file at once inside an open transaction.
// - Save() commits that transaction: a saved value survives the process being killed (WAL, synchronous=NORMAL).
// - Destruction commits what was not saved yet.
// - A file that is not a store (garbage bytes, another layout, a failed integrity check) is moved aside as
//   "<name>.broken-<n>", never deleted, and a fresh store begins; a missing parent folder is created.
// - The file is held exclusively while the store is open.
// - A file the game may not use is not touched: one that is not a regular file (a device, a folder), a read-only
//   file or folder, a file held by another running copy, a file written by a newer version of the game, a path
//   that cannot be opened. Unusable() then says why, for the program to refuse to start; the store keeps its
//   values in memory only.
// - A failing write (disk full, I/O error) is logged once and the value stays in memory; every later
//   Save() tries to write the whole store again, so nothing set since is lost once the disk takes writes again.
//   A file or folder removed while the game runs is made again at the next Save().
// - InStep() and LastError() let the program tell the player that saving fails, and exit saying so.
// - Floats are kept as their bit pattern, so every float (NaN, -0, denormals) reads back exactly.
#include "engine/store/MapPrefsStore.h"
#include "engine/store/PrefsDatabase.h"

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// $XDG_DATA_HOME/kelmar2/prefs.sqlite, or ~/.local/share/kelmar2/prefs.sqlite without it.
std::filesystem::path DefaultPrefsPath();

class SqlitePrefsStore : public MapPrefsStore {
public:
    explicit SqlitePrefsStore(std::filesystem::path path);
    ~SqlitePrefsStore() override;
    SqlitePrefsStore(const SqlitePrefsStore&) = delete;
    SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

    void Save() override;

    const std::filesystem::path& Path() const { return path; }
    // False while the file lags behind memory after a failed write (or when no file could be opened).
    bool InStep() const;
    // Why the latest write failed; empty while none has.
    const std::string& LastError() const { return db.LastError(); }
    // Why the file is not used (a clause: "it is read-only"); nothing when it is.
    const std::optional<std::string>& Unusable() const { return db.Unusable(); }

private:
    void Written(const std::string& key, const PrefsValue& value) override;
    void Erased(const std::string& key) override;
    void ErasedAll() override;

    std::filesystem::path path;
    PrefsDatabase db;
};

} // namespace engine
