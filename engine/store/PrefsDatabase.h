#pragma once
// PrefsDatabase: the SQLite file behind SqlitePrefsStore.
// - Opening checks the file (it opens, it is a store of this game, integrity_check is ok); a file that fails
//   is moved aside as "<name>.broken-<n>" with its WAL and a fresh store is created in its place.
// - A file this game may not use is left exactly as it is, and the store then has no file: Unusable() says why
//   (not a regular file, read-only, its folder read-only, in use by another running copy, written by a newer
//   version, or it cannot be opened at all). Nothing is logged: whoever opened it decides what that means.
// - The file is locked exclusively from opening to closing (no lock calls per commit).
// - Writes go into one transaction, begun at the first write after a Commit().
// - The first failing write or commit is logged; from then on the file is "out of step" and writes are skipped
//   until a Commit() manages to write the caller's whole set of values again. LastError() says what failed.
// - A file (or its folder) removed or replaced while the game runs is logged once and made again at the next
//   Commit(), with the caller's whole set of values.
#include "engine/store/PrefsValue.h"

#include <sqlite3.h>
#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class PrefsDatabase {
public:
    explicit PrefsDatabase(std::filesystem::path path);
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // Every row of the file; rows that cannot be read are logged and left out.
    PrefsValues ReadAll();

    void Write(const std::string& key, const PrefsValue& value);
    void Erase(const std::string& key);
    void EraseAll();
    // Commits the open transaction; when out of step, rewrites the file from `all` instead.
    void Commit(const PrefsValues& all);

    bool InStep() const { return inStep; }
    // What the latest failure to write was; empty while the file has never failed.
    const std::string& LastError() const { return lastError; }
    // Why the file is not used; nothing when it is.
    const std::optional<std::string>& Unusable() const { return unusable; }

private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;
    struct Statements {
        Statement begin, beginImmediate, commit, rollback, upsert, erase, eraseAll, selectAll;
    };

    struct OpenResult {
        std::string problem;  // empty when the file is usable
        bool damaged = false; // its content is wrong, so it may be moved aside
    };

    void Open();
    bool FileStillThere() const;
    void OpenAgain();
    std::optional<std::string> WhyNotWritable() const;
    OpenResult TryOpen();
    OpenResult CheckStore();
    OpenResult SqlError(const char* doing) const;
    bool MoveAside(const std::string& reason);
    void Close();

    bool Run(sqlite3_stmt* statement);
    bool BeginIfNeeded();
    bool WriteRow(const std::string& key, const PrefsValue& value);
    void Rewrite(const PrefsValues& all);
    void Fail(const char* what);

    std::filesystem::path path;
    sqlite3* handle = nullptr;
    Statements statements;
    bool inTransaction = false;
    bool inStep = false;
    std::optional<std::string> unusable;
    // The file that was opened, to see that it is still the one at `path`.
    dev_t device = 0;
    ino_t inode = 0;
    std::string lastError;
};

} // namespace engine
