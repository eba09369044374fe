/*
 * Mirrors preference changes into an SQLite file and recovers when that file is damaged, removed
 * or refuses a write. The constructor checks the path, opens and verifies the file, and may move a
 * damaged one aside; ReadAll then hands over its rows. Write, Erase and EraseAll gather in one
 * transaction that Commit ends. Two flags carry the state between calls: inTransaction, and
 * inStep, which a failure clears so that single changes are skipped and Commit rewrites the file
 * from the caller's full set.
 */
#include "engine/store/PrefsDatabase.h"

#include "engine/platform/Log.h"
#include "engine/platform/LogText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <optional>
#include <system_error>

namespace engine {

namespace {

// "KM2P": marks a file as this game's preference store.
constexpr int kApplicationId = 0x4B4D3250;
constexpr int kSchemaVersion = 1;
// Another instance holding the write lock only ever holds it for one commit.
constexpr int kBusyTimeoutMs = 250;

// Small pages: a commit writes one page to the WAL, and most rows (a key and a short value) fit in one.
const char* const kSchema = "PRAGMA page_size = 512;"
                            "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL)"
                            " WITHOUT ROWID;"
                            "PRAGMA application_id = 1263350352;"
                            "PRAGMA user_version = 1;";
static_assert(kApplicationId == 1263350352);

// Indexed by PrefsValue::index(), so the order must follow the variant's alternatives. ReadValue
// matches the same words when rows are read back.
const char* const kTypeNames[] = {"int", "float", "text"};

std::string ErrorText(sqlite3* handle) {
    return handle ? sqlite3_errmsg(handle) : "out of memory";
}

bool Exec(sqlite3* handle, const char* sql) {
    return sqlite3_exec(handle, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The single integer answer of a pragma, or nothing when it fails.
std::optional<sqlite3_int64> QueryInt(sqlite3* handle, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(handle, sql, -1, &raw, nullptr) != SQLITE_OK) return std::nullopt;
    std::optional<sqlite3_int64> result;
    if (sqlite3_step(raw) == SQLITE_ROW) result = sqlite3_column_int64(raw, 0);
    sqlite3_finalize(raw);
    return result;
}

std::optional<std::string> QueryText(sqlite3* handle, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(handle, sql, -1, &raw, nullptr) != SQLITE_OK) return std::nullopt;
    std::optional<std::string> result;
    if (sqlite3_step(raw) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
        // Copied before the statement is finalized, which frees SQLite's buffer.
        result = text ? text : "";
    }
    sqlite3_finalize(raw);
    return result;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // The byte count keeps text with embedded zero bytes whole. It is asked after the text,
    // because fetching the text may convert the value and change its length.
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

// Accepts a row only when its type word, its storage class and the number's range agree; for the
// rest it returns nothing, and ReadAll leaves the row out.
std::optional<PrefsValue> ReadValue(sqlite3_stmt* row) {
    const std::string type = ColumnText(row, 1);
    const int storage = sqlite3_column_type(row, 2);
    const sqlite3_int64 number = sqlite3_column_int64(row, 2);
    if (type == "int" && storage == SQLITE_INTEGER && number >= std::numeric_limits<int>::min() &&
        number <= std::numeric_limits<int>::max())
        return PrefsValue(static_cast<int>(number));
    // A float is stored as its 32-bit pattern read as an unsigned number: 1.0f is 0x3F800000,
    // stored as 1065353216.
    if (type == "float" && storage == SQLITE_INTEGER && number >= 0 && number <= 0xFFFFFFFFll)
        return PrefsValue(std::bit_cast<float>(static_cast<std::uint32_t>(number)));
    if (type == "text" && storage == SQLITE_TEXT) return PrefsValue(ColumnText(row, 2));
    return std::nullopt;
}

// Fills parameters 2 and 3 of the upsert; WriteRow binds the key as 1. SQLITE_STATIC keeps the
// pointer without copying the text, so value must live until Run has stepped the statement and
// cleared its bindings.
void BindValue(sqlite3_stmt* statement, const PrefsValue& value) {
    sqlite3_bind_text(statement, 2, kTypeNames[value.index()], -1, SQLITE_STATIC);
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_int64(statement, 3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        // Unsigned, so that a set sign bit does not make the stored number negative, which
        // ReadValue would refuse: -1.0f is stored as 3212836864.
        sqlite3_bind_int64(statement, 3, std::bit_cast<std::uint32_t>(*f));
    } else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_text(statement, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, const std::string& suffix) {
    return std::filesystem::path(path.native() + suffix);
}

} // namespace

PrefsDatabase::PrefsDatabase(std::filesystem::path path) : path(std::move(path)) {
    Open();
}

// Closing rolls back an open transaction, so the owner must call Commit first, as SqlitePrefsStore
// does in its destructor.
PrefsDatabase::~PrefsDatabase() {
    Close();
}

// Damage gets one second try, after MoveAside has freed the path for a new store. A remaining
// problem is kept in unusable, and Commit then does nothing for the rest of the object's life.
void PrefsDatabase::Open() {
    unusable = WhyNotWritable();
    if (unusable) return;
    OpenResult result = TryOpen();
    if (result.damaged && MoveAside(result.problem)) result = TryOpen();
    if (result.problem.empty()) {
        inStep = true;
        return;
    }
    Close();
    unusable = result.problem;
}

// Compares device and inode, because a file replaced under the same name still answers at the path
// while the handle writes to the old one.
bool PrefsDatabase::FileStillThere() const {
    struct stat now {};
    return handle && ::stat(path.c_str(), &now) == 0 && now.st_dev == device && now.st_ino == inode;
}

// The handle still writes, but to a file nobody can find again: the values go to a new file at the path.
void PrefsDatabase::OpenAgain() {
    if (handle && inStep)
        Log::Error("preferences: {} was removed while the game ran; it is made again with every value", path.string());
    // Read before Close clears both. Later attempts find it false, so a file that stays missing is
    // retried at each Commit without another log line.
    const bool wasInStep = handle && inStep;
    Close();
    OpenResult result;
    if (const auto why = WhyNotWritable())
        result.problem = *why;
    else
        result = TryOpen();
    if (!result.problem.empty()) {
        Close();
        lastError = result.problem;
        if (wasInStep) Log::Error("preferences: {} cannot be made again ({})", path.string(), result.problem);
    }
    // Out of step: the next commit writes every value.
    inStep = false;
}

// Asked before SQLite opens anything, so that a file the game may not write is never touched.
std::optional<std::string> PrefsDatabase::WhyNotWritable() const {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return fmt::format("its folder {} cannot be made ({})", folder.string(), error.message());
    const auto writable = [](const std::filesystem::path& file, int mode) {
        // AT_EACCESS checks with the effective user, the identity that opening a file uses; plain
        // access() would check the real one.
        return faccessat(AT_FDCWD, file.c_str(), mode, AT_EACCESS) == 0;
    };
    // The journal is a file beside the save: the folder must take new files.
    if (!writable(folder, W_OK | X_OK)) return fmt::format("its folder {} is read-only", folder.string());
    const auto status = std::filesystem::status(path, error);
    // SQLite would write its journal beside a device or a folder, and then fail on it.
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) return "it is not a regular file";
    // A missing file passes, since SQLite can create it in the folder just found writable.
    if (std::filesystem::exists(status) && !writable(path, R_OK | W_OK)) return "it is read-only";
    return std::nullopt;
}

PrefsDatabase::OpenResult PrefsDatabase::TryOpen() {
    Close();
    // NOMUTEX turns off SQLite's own locking of the connection, so two threads must not use one
    // object at the same time.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    OpenResult result;
    // A failed open can still leave a handle; SqlError reads its message before Close releases it.
    if (sqlite3_open_v2(path.c_str(), &handle, flags, nullptr) != SQLITE_OK) {
        result = SqlError("cannot open");
    } else {
        sqlite3_busy_timeout(handle, kBusyTimeoutMs);
        result = CheckStore();
    }
    struct stat opened {};
    if (result.problem.empty() && ::stat(path.c_str(), &opened) == 0) {
        device = opened.st_dev;
        inode = opened.st_ino;
    }
    if (!result.problem.empty()) Close();
    return result;
}

// Only a file whose content is wrong is moved aside; a locked or unreadable one is left as it is.
PrefsDatabase::OpenResult PrefsDatabase::SqlError(const char* doing) const {
    // The low byte is the primary code, the higher bits hold detail: SQLITE_BUSY_SNAPSHOT is 517,
    // and 517 & 0xFF is 5, SQLITE_BUSY.
    const int code = handle ? sqlite3_errcode(handle) & 0xFF : SQLITE_NOMEM;
    if (code == SQLITE_BUSY) return {"it is in use by another running copy of the game", false};
    return {std::string(doing) + ": " + ErrorText(handle), code == SQLITE_NOTADB || code == SQLITE_CORRUPT};
}

// The order matters: the lock mode comes before the first read, creation before the identity
// checks, the journal settings once the file is known to be a preference store, and the statements
// last, as they need the prefs table.
PrefsDatabase::OpenResult PrefsDatabase::CheckStore() {
    // Held for the whole run: no lock calls per commit, and a second running game cannot write over this one.
    if (!Exec(handle, "PRAGMA locking_mode = EXCLUSIVE")) return SqlError("cannot lock");
    const auto objects = QueryInt(handle, "SELECT count(*) FROM sqlite_schema");
    const auto applicationId = QueryInt(handle, "PRAGMA application_id");
    if (!objects || !applicationId) return SqlError("cannot read");
    // Only a file with no objects and a zero id counts as new. A database with other tables gets
    // no schema written into it and fails the next check.
    if (*objects == 0 && *applicationId == 0 && !Exec(handle, kSchema)) return SqlError("cannot create the store");
    if (QueryInt(handle, "PRAGMA application_id") != kApplicationId) return {"not a preference store", true};
    const auto version = QueryInt(handle, "PRAGMA user_version");
    // An empty optional compares below any number, so a failed query skips this branch, *version
    // is read only when it exists, and the next check refuses the file.
    if (version > kSchemaVersion)
        return {fmt::format("it was written by a newer version of the game (save version {}; this version reads {})",
                            *version, kSchemaVersion),
                false};
    if (version != kSchemaVersion) return {"unknown store version", true};
    if (QueryText(handle, "PRAGMA journal_mode = WAL") != "wal") return SqlError("cannot set the journal");
    // In WAL mode, NORMAL syncs at checkpoints and not at each commit: commits survive a killed
    // process, but a power loss may take the latest ones.
    if (!Exec(handle, "PRAGMA synchronous = NORMAL")) return SqlError("cannot set synchronous");
    // A checkpoint syncs the disk; one per 10000 saves instead of 1000 (the WAL then peaks near 5 MB).
    if (!Exec(handle, "PRAGMA wal_autocheckpoint = 10000")) return SqlError("cannot set the checkpoint");
    if (QueryText(handle, "PRAGMA integrity_check") != "ok") return {"integrity check failed", true};

    const struct {
        Statement* statement;
        const char* sql;
    } sqls[] = {
        {&statements.begin, "BEGIN"},
        {&statements.beginImmediate, "BEGIN IMMEDIATE"},
        {&statements.commit, "COMMIT"},
        {&statements.rollback, "ROLLBACK"},
        {&statements.upsert, "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"
                             " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value"},
        {&statements.erase, "DELETE FROM prefs WHERE key = ?1"},
        {&statements.eraseAll, "DELETE FROM prefs"},
        {&statements.selectAll, "SELECT key, type, value FROM prefs"},
    };
    for (const auto& [statement, sql] : sqls) {
        sqlite3_stmt* raw = nullptr;
        // Preparing also tests the layout: a prefs table without these columns fails here and
        // counts as damaged.
        if (sqlite3_prepare_v3(handle, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK)
            return {"unexpected layout: " + ErrorText(handle), true};
        statement->reset(raw);
    }
    return {};
}

bool PrefsDatabase::MoveAside(const std::string& reason) {
    Close();
    std::error_code error;
    std::filesystem::path target;
    // Takes the first free number: with .broken-1 and .broken-2 present, the file becomes
    // .broken-3.
    for (int n = 1; !error; ++n) {
        target = WithSuffix(path, ".broken-" + std::to_string(n));
        // On failure exists returns false and sets error, so the loop ends and the rename is
        // skipped.
        if (!std::filesystem::exists(target, error)) break;
    }
    if (!error) std::filesystem::rename(path, target, error);
    if (error) {
        Log::Error("preferences: {} is damaged ({}) and cannot be moved aside: {}", path.string(), reason,
                   error.message());
        return false;
    }
    // The WAL belongs to the moved file: keep it beside it, so that file still opens as it was.
    for (const char* journal : {"-wal", "-shm"}) {
        std::error_code ignored;
        if (std::filesystem::exists(WithSuffix(path, journal), ignored))
            std::filesystem::rename(WithSuffix(path, journal), WithSuffix(target, journal), ignored);
    }
    Log::Warn("preferences: {} is damaged ({}); moved it to {} and started a fresh store", path.string(), reason,
              target.string());
    return true;
}

// Statements are finalized before the handle is closed; otherwise sqlite3_close_v2 would keep the
// connection, and its file lock, until the last of them is gone. Calling this on a closed object
// is harmless.
void PrefsDatabase::Close() {
    statements = {};
    if (handle) sqlite3_close_v2(handle);
    handle = nullptr;
    inTransaction = false;
    inStep = false;
}

PrefsValues PrefsDatabase::ReadAll() {
    PrefsValues values;
    if (!handle) return values;
    sqlite3_stmt* row = statements.selectAll.get();
    int rc;
    while ((rc = sqlite3_step(row)) == SQLITE_ROW) {
        std::string key = ColumnText(row, 0);
        if (auto value = ReadValue(row))
            values.emplace(std::move(key), std::move(*value));
        else
            Log::Warn("preferences: key {} holds an unreadable value; it reads as absent", LogText(key));
    }
    // Rows read before the error are still returned.
    if (rc != SQLITE_DONE) Log::Error("preferences: reading {} stopped early: {}", path.string(), ErrorText(handle));
    // Ends the SELECT's read and readies the statement for another run.
    sqlite3_reset(row);
    return values;
}

// Steps a statement once and readies it for reuse. Clearing the bindings drops the pointers into
// the caller's strings, which may not outlive this call.
bool PrefsDatabase::Run(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE || rc == SQLITE_ROW;
}

bool PrefsDatabase::BeginIfNeeded() {
    if (inTransaction) return true;
    inTransaction = Run(statements.begin.get());
    return inTransaction;
}

bool PrefsDatabase::WriteRow(const std::string& key, const PrefsValue& value) {
    sqlite3_stmt* upsert = statements.upsert.get();
    sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    BindValue(upsert, value);
    return Run(upsert);
}

void PrefsDatabase::Write(const std::string& key, const PrefsValue& value) {
    if (!inStep) return;
    if (!BeginIfNeeded() || !WriteRow(key, value)) Fail("write");
}

void PrefsDatabase::Erase(const std::string& key) {
    if (!inStep) return;
    sqlite3_stmt* erase = statements.erase.get();
    if (!BeginIfNeeded()) return Fail("delete");
    sqlite3_bind_text(erase, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (!Run(erase)) Fail("delete");
}

void PrefsDatabase::EraseAll() {
    if (!inStep) return;
    if (!BeginIfNeeded() || !Run(statements.eraseAll.get())) Fail("delete");
}

// The file check comes first because OpenAgain clears inStep, which sends this same call on to
// Rewrite. With the file in step and nothing changed since the last commit, there is no
// transaction and no work.
void PrefsDatabase::Commit(const PrefsValues& all) {
    // A store refused at the start has never had a file, and writes none.
    if (unusable) return;
    if (!FileStillThere()) OpenAgain();
    if (!handle) return;
    if (!inStep) return Rewrite(all);
    if (!inTransaction) return;
    // Cleared ahead of the COMMIT; should that fail, Fail asks SQLite itself whether a transaction
    // is still open.
    inTransaction = false;
    if (!Run(statements.commit.get())) Fail("save");
}

// Replaces the whole table in one transaction, so a failure part way does not leave half the rows.
// inStep turns true only after the COMMIT; until then each Commit tries again.
void PrefsDatabase::Rewrite(const PrefsValues& all) {
    // IMMEDIATE takes the write lock at once, so a locked file is noticed before a row is deleted.
    if (!Run(statements.beginImmediate.get())) {
        lastError = ErrorText(handle);
        return;
    }
    bool written = Run(statements.eraseAll.get());
    for (auto it = all.begin(); written && it != all.end(); ++it)
        written = WriteRow(it->first, it->second);
    if (written && Run(statements.commit.get())) {
        inStep = true;
        Log::Info("preferences: {} is written again", path.string());
        return;
    }
    // Taken before the rollback, whose own outcome would replace the message.
    lastError = ErrorText(handle);
    if (!sqlite3_get_autocommit(handle)) Run(statements.rollback.get());
}

// Clearing inStep also limits the logging: later changes return early, and Rewrite only records
// its error in lastError.
void PrefsDatabase::Fail(const char* what) {
    lastError = ErrorText(handle);
    Log::Error("preferences: {} failed on {} ({}); values are kept in memory and written at the next save", what,
               path.string(), lastError);
    // Some errors, such as a full disk, can make SQLite roll back by itself; autocommit is then on
    // again and a ROLLBACK would fail.
    if (!sqlite3_get_autocommit(handle)) Run(statements.rollback.get());
    inTransaction = false;
    inStep = false;
}

} // namespace engine
