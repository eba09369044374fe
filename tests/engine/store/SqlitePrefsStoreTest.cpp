/*
 * Runs the SQLite-backed store against real files and checks what survives a reopen, a kill, a
 * failed write or a file it cannot use. The fixture gives tests a temporary folder, and inner
 * blocks end one store's life before the next opens the same path. Because destruction commits
 * pending changes, tests about unsaved data run the store in a forked child that is killed; the
 * child reports through a pipe and the parent then opens the file itself. A plain SQLite
 * connection plants rows or reads the table without going through the store.
 */
#include "engine/store/SqlitePrefsStore.h"

#include "engine/platform/Log.h"
#include "tests/support/OtherRunningCopy.h"
#include "tests/support/SafeLogLines.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>

namespace {

using engine::SqlitePrefsStore;
using testing_support::ScopedEnv;

// Stream-buffer iterators copy raw bytes, whitespace and nulls included. A file that cannot be
// opened reads as an empty string.
std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Opening for both reading and writing keeps the bytes already there, so only the span from `at`
// onwards is overwritten. That mode fails on a missing file, and the second open then creates it.
// For example, 4096 bytes written at 3 * 4096 replace bytes 12288 to 16383 and leave the rest
// alone.
void WriteBytes(const std::filesystem::path& file, const std::string& bytes, std::streamoff at = 0) {
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    if (!out) out.open(file, std::ios::binary | std::ios::out);
    out.seekp(at);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A direct SQLite connection tied to a scope: a temporary one closes at the end of its statement,
// a named one at the end of its block.
struct RawDatabase {
    explicit RawDatabase(const std::filesystem::path& file) { sqlite3_open(file.c_str(), &handle); }
    ~RawDatabase() { sqlite3_close(handle); }
    bool Exec(const char* sql) { return sqlite3_exec(handle, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    // Returns the first column of the first row, converted to text by SQLite, so an integer 1
    // comes back as "1". A query without rows gives an empty string.
    std::string Text(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr);
        std::string result;
        if (sqlite3_step(statement) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        // The statement has to be finalized before the destructor runs, because sqlite3_close
        // refuses to close a connection that still has open statements.
        sqlite3_finalize(statement);
        return result;
    }
    sqlite3* handle = nullptr;
};

// Runs `body` in a child process and kills the child once it has reported; returns the report.
// The child never reaches its destructors, so only what was saved is on disk.
std::string ReportOfKilledChild(const std::function<std::string()>& body) {
    int fds[2];
    if (pipe(fds) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        // The suffix proves that `body` ran to its end. A child that dies earlier sends nothing,
        // so comparing the whole report with "|done" catches both a crash and a reported failure.
        const std::string report = body() + "|done";
        if (write(fds[1], report.data(), report.size()) != static_cast<ssize_t>(report.size())) _exit(1);
        close(fds[1]);
        // Leaving the function or exiting normally could run destructors, which would commit
        // pending changes. The child therefore waits here for the kill.
        for (;;)
            pause();
    }
    // The parent has to drop its own copy of the write end. Otherwise the read loop would never
    // see end of file and would block after the child had closed its side.
    close(fds[1]);
    std::string report;
    char buffer[256];
    // The report may arrive in pieces of up to 256 bytes; the loop ends when the child closes the
    // write end or dies.
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    kill(child, SIGKILL);
    // Waiting reaps the child and makes sure it is gone, along with the files it held open, before
    // the caller opens the same path.
    waitpid(child, nullptr, 0);
    return report;
}

// Fixture whose stores live on the heap. In a statement such as Open()->SetInt(...) the temporary
// store is destroyed at the semicolon, which commits the value, so one line is enough to seed a
// file.
class SqlitePrefsStoreTest : public testing::Test {
protected:
    std::unique_ptr<SqlitePrefsStore> Open(const std::filesystem::path& at) {
        return std::make_unique<SqlitePrefsStore>(at);
    }
    std::unique_ptr<SqlitePrefsStore> Open() { return Open(file); }

    // Must stay declared before `file`, whose initializer uses it; members are initialized in
    // declaration order.
    testing_support::TempFolder folder;
    std::filesystem::path file = folder / "prefs.sqlite";
};

// A float with a NaN payload, so that only an exact copy of the bits compares equal.
const float kNaNWithPayload = std::bit_cast<float>(0x7FC01234u);
// Includes values that an ordinary comparison gets wrong: 0.0f equals -0.0f although their bits
// differ, and a NaN does not equal even itself.
const float kFloats[] = {0.0f,
                         -0.0f,
                         0.1f,
                         -123.456f,
                         std::numeric_limits<float>::max(),
                         std::numeric_limits<float>::denorm_min(),
                         std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity(),
                         kNaNWithPayload};
const int kInts[] = {0, 1, -1, INT_MAX, INT_MIN};
// The explicit length of 10 keeps the part after the embedded null; built from the bare literal,
// the string would stop after three characters.
const std::string kTexts[] = {"", "plain", std::string("nul\0inside", 10), "金币 100|3 ✓ émoji 😀",
                              std::string(100000, 'x')};

// The fallbacks 7, 7.0f and "fallback" do not occur in the tables, so a key that was lost cannot
// pass as one that was read back.
TEST_F(SqlitePrefsStoreTest, ReopenReadsEveryTypeBackExactly) {
    {
        auto store = Open();
        for (size_t i = 0; i < std::size(kInts); ++i)
            store->SetInt("int_" + std::to_string(i), kInts[i]);
        for (size_t i = 0; i < std::size(kFloats); ++i)
            store->SetFloat("float_" + std::to_string(i), kFloats[i]);
        for (size_t i = 0; i < std::size(kTexts); ++i)
            store->SetString("text_" + std::to_string(i), kTexts[i]);
        store->SetString("键_ключ_🔑", "值");
        store->Save();
    }
    auto store = Open();
    for (size_t i = 0; i < std::size(kInts); ++i)
        EXPECT_EQ(store->GetInt("int_" + std::to_string(i), 7), kInts[i]) << i;
    // Comparing bit patterns tells -0.0f from 0.0f and lets a NaN match itself, payload included.
    for (size_t i = 0; i < std::size(kFloats); ++i)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(store->GetFloat("float_" + std::to_string(i), 7.0f)),
                  std::bit_cast<std::uint32_t>(kFloats[i]))
            << i;
    for (size_t i = 0; i < std::size(kTexts); ++i)
        EXPECT_EQ(store->GetString("text_" + std::to_string(i), "fallback"), kTexts[i]) << i;
    EXPECT_EQ(store->GetString("键_ключ_🔑"), "值");
    // A key that is only the beginning of a stored one must not match.
    EXPECT_FALSE(store->HasKey("键_ключ"));
}

TEST_F(SqlitePrefsStoreTest, GetterFallsBackForAnAbsentKeyOrAnotherTypeAlsoAfterReopen) {
    {
        auto store = Open();
        store->SetInt("n", 5);
        store->SetFloat("f", 2.5f);
        store->SetString("s", "abc");
        store->SetInt("changed", 1);
        // Overwrites an int with a string. After the reopen only the string may remain, so
        // GetInt("changed", 9) gives 9.
        store->SetString("changed", "now text");
        store->Save();
    }
    auto store = Open();
    EXPECT_EQ(store->GetInt("absent", 3), 3);
    EXPECT_EQ(store->GetFloat("absent", 1.5f), 1.5f);
    EXPECT_EQ(store->GetString("absent", "d"), "d");
    EXPECT_EQ(store->GetFloat("n", 9.0f), 9.0f);
    EXPECT_EQ(store->GetString("n", "d"), "d");
    EXPECT_EQ(store->GetInt("f", 9), 9);
    EXPECT_EQ(store->GetInt("s", 9), 9);
    EXPECT_EQ(store->GetInt("changed", 9), 9);
    EXPECT_EQ(store->GetString("changed"), "now text");
    EXPECT_TRUE(store->HasKey("n"));
}

TEST_F(SqlitePrefsStoreTest, DeleteKeyAndDeleteAllPersist) {
    {
        auto store = Open();
        store->SetInt("a", 1);
        store->SetInt("b", 2);
        store->SetInt("c", 3);
        store->Save();
        store->DeleteKey("b");
        // Deleting an absent key has to be harmless and must not disturb the deletion of "b" in
        // the same save.
        store->DeleteKey("never there");
        store->Save();
    }
    {
        auto store = Open();
        EXPECT_EQ(store->GetInt("a"), 1);
        EXPECT_FALSE(store->HasKey("b"));
        EXPECT_EQ(store->GetInt("c"), 3);
        // Takes effect in memory at once, before any save. The key set afterwards must survive the
        // save that also carries out the deletion, so the order of the two changes matters.
        store->DeleteAll();
        EXPECT_FALSE(store->HasKey("a"));
        store->SetString("d", "after");
        store->Save();
    }
    auto store = Open();
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_FALSE(store->HasKey("c"));
    EXPECT_EQ(store->GetString("d"), "after");
}

TEST_F(SqlitePrefsStoreTest, ChangesAfterTheLastSaveAreLostWhenKilled) {
    // The temporary store commits "old" and closes before the fork, so the child starts from a
    // file that already holds it.
    Open()->SetInt("old", 1);
    const std::string report = ReportOfKilledChild([&] {
        auto& store = *new SqlitePrefsStore(file); // never destroyed: the kill ends it
        store.SetInt("saved", 1);
        store.Save();
        // One new key, one overwrite and one deletion follow the last Save. None may reach the
        // disk, so the parent expects "saved" to be 1, "pending" to be absent and "old" to be 1
        // still.
        store.SetInt("pending", 2);
        store.SetInt("saved", 3);
        store.DeleteKey("old");
        return std::string();
    });
    ASSERT_EQ(report, "|done");
    auto store = Open();
    EXPECT_EQ(store->GetInt("saved"), 1);
    EXPECT_FALSE(store->HasKey("pending"));
    EXPECT_EQ(store->GetInt("old"), 1);
}

// Setting the value a key holds already writes nothing; a value that differs only in its bits or its type is a
// change, saved like any other.
TEST_F(SqlitePrefsStoreTest, AValueSetAgainIsSavedUnlessItIsTheSameBitForBit) {
    using engine::PrefsValue;
    // Calls the setter that matches the type held by the variant; exactly one of the three
    // branches runs.
    const auto set = [](SqlitePrefsStore& store, const PrefsValue& value) {
        if (const int* i = std::get_if<int>(&value)) store.SetInt("k", *i);
        if (const float* f = std::get_if<float>(&value)) store.SetFloat("k", *f);
        if (const std::string* t = std::get_if<std::string>(&value)) store.SetString("k", *t);
    };
    // In the pairs that differ, a careless comparison would go wrong: 0.0f == -0.0f would drop a
    // real change, and 1 and 1.0f are the same number but belong to different types.
    const struct {
        const char* name;
        PrefsValue first, second;
    } cases[] = {
        {"same int", 7, 7},
        {"same text", std::string("1.5|3"), std::string("1.5|3")},
        {"zero, then minus zero", 0.0f, -0.0f},
        {"one NaN, then another", std::numeric_limits<float>::quiet_NaN(), kNaNWithPayload},
        {"int, then the same number as a float", 1, 1.0f},
        {"text, then an int", std::string("2"), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(file);
        const std::string report = ReportOfKilledChild([&] {
            auto& store = *new SqlitePrefsStore(file); // never destroyed: the kill ends it
            set(store, c.first);
            store.Save();
            set(store, c.first); // pending nothing
            // Gives the second Save something to write even when "k" is unchanged. The last
            // expectation of the loop checks that skipping "k" does not hold this key back.
            store.SetInt("other", 1);
            set(store, c.second);
            store.Save();
            return std::string();
        });
        ASSERT_EQ(report, "|done");
        RawDatabase raw(file);
        const std::string type = raw.Text("SELECT type FROM prefs WHERE key = 'k'");
        // quote() renders the value as an SQL literal, so the text '2' and the integer 2 stay
        // distinguishable.
        const std::string value = raw.Text("SELECT quote(value) FROM prefs WHERE key = 'k'");
        // The expected row comes from a second store that sets only the final value and commits
        // when destroyed. The test thus needs no knowledge of how a float is laid out in the
        // table.
        std::filesystem::remove(folder / "expected.sqlite");
        set(*Open(folder / "expected.sqlite"), c.second);
        RawDatabase want(folder / "expected.sqlite");
        EXPECT_EQ(type, want.Text("SELECT type FROM prefs WHERE key = 'k'"));
        EXPECT_EQ(value, want.Text("SELECT quote(value) FROM prefs WHERE key = 'k'"));
        EXPECT_EQ(raw.Text("SELECT value FROM prefs WHERE key = 'other'"), "1");
    }
}

// Every file in the folder with its bytes.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder) {
    // Keyed by file name, so comparing two snapshots notices an added, missing or renamed file as
    // well as changed bytes.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files[entry.path().filename().string()] = ReadBytes(entry.path());
    return files;
}

// Each case prepares a valid store and then makes it unusable in one way. The store must name the
// reason, log nothing, and leave every file in the folder untouched.
TEST_F(SqlitePrefsStoreTest, AFileTheGameMayNotUseIsRefusedAndLeftExactlyAsItWas) {
    using std::filesystem::perms;
    const struct {
        const char* name;
        perms file;
        perms folder;
        int version;
        bool held;
        std::string why;
    } cases[] = {
        {"read-only file", perms::owner_read | perms::group_read | perms::others_read, perms::all, 1, false,
         "it is read-only"},
        {"read-only folder", perms::all, perms::all & ~(perms::owner_write | perms::group_write | perms::others_write),
         1, false, "is read-only"},
        {"held by another running copy", perms::all, perms::all, 1, true,
         "it is in use by another running copy of the game"},
        {"written by a newer version", perms::all, perms::all, 2, false,
         "it was written by a newer version of the game (save version 2; this version reads 1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempFolder here;
        const auto path = here / "prefs.sqlite";
        Open(path)->SetInt("coins", 7);
        // Done while the permissions still allow writing; the temporary connection closes at the
        // end of the statement.
        if (c.version != 1) RawDatabase(path).Exec(("PRAGMA user_version = " + std::to_string(c.version)).c_str());
        // Filled only for the case that needs the file held, and kept until the end of the
        // iteration so that the hold outlasts the child's attempt.
        std::optional<testing_support::OtherRunningCopy> holder;
        if (c.held) {
            ASSERT_TRUE(holder.emplace(path).Holds());
        }
        std::filesystem::permissions(path, c.file);
        std::filesystem::permissions(here.Path(), c.folder);
        // Taken after all the preparation, so any difference found later comes from the child's
        // use of the store.
        const auto before = Snapshot(here.Path());

        // Opened by another process, as an ordinary user: root is bound by no permission.
        const std::string report = ReportOfKilledChild([&] {
            // The group has to change first, since a process that has given up root may no longer
            // change it. If either call fails, the returned text does not contain the expected
            // reason and the case fails.
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return std::string("no privilege drop");
            engine::LogCapture log;
            SqlitePrefsStore store(path);
            store.SetInt("coins", 8);
            store.Save();
            // Read after SetInt and Save, so the silence and the untouched folder are required of
            // those calls too, not just of opening.
            return store.Unusable().value_or("usable") + (log.Lines().empty() ? "" : " (logged)");
        });
        // The reason is searched for inside the report, which also carries surrounding wording and
        // the "|done" suffix.
        EXPECT_NE(report.find(c.why), std::string::npos) << report;
        EXPECT_EQ(report.find("(logged)"), std::string::npos) << report;
        EXPECT_EQ(Snapshot(here.Path()), before);
        // An ordinary user cannot delete entries from a folder without write permission, so it is
        // given back before `here` goes out of scope.
        std::filesystem::permissions(here.Path(), perms::all);
    }
}

// Save is never called. The first store is destroyed at its semicolon, and the second must find
// the value on disk.
TEST_F(SqlitePrefsStoreTest, DestructionCommitsWhatWasNotSaved) {
    Open()->SetInt("unsaved", 4);
    EXPECT_EQ(Open()->GetInt("unsaved"), 4);
}

// The child sets and saves a stream of values, reporting each committed sequence number through a pipe;
// it is killed mid-stream, several times over the same file.
TEST_F(SqlitePrefsStoreTest, EverySaveReportedBeforeAKillIsOnDisk) {
    // Carries the numbering from one round to the next, because the file and its n_ keys persist
    // across the kills.
    int next = 1;
    for (int reportsBeforeKill : {300, 1000, 2500}) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            SqlitePrefsStore store(file);
            // Ends only by the kill or by a failed pipe write. Each round mixes new keys with
            // rewritten ones: at 40 it adds n_40 and sets text_3 to 40 characters, since 40 % 37
            // is 3 and 40 % 500 is 40.
            for (int seq = next;; ++seq) {
                store.SetInt("seq", seq);
                store.SetInt("n_" + std::to_string(seq), seq);
                store.SetString("text_" + std::to_string(seq % 37), std::string(static_cast<size_t>(seq % 500), 'q'));
                store.SetFloat("f", static_cast<float>(seq) / 3.0f);
                store.Save();
                // Sent only after Save has returned, so a number the parent reads stands for
                // values that must already be on disk.
                if (write(fds[1], &seq, sizeof seq) != sizeof seq) _exit(1);
            }
        }
        close(fds[1]);
        std::set<int> reported;
        int seq = 0;
        while (static_cast<int>(reported.size()) < reportsBeforeKill && read(fds[0], &seq, sizeof seq) == sizeof seq)
            reported.insert(seq);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // Confirms that the kill ended the child. Had a pipe write failed, it would have left
        // through _exit(1) instead.
        ASSERT_TRUE(WIFSIGNALED(status));
        // Collects the numbers written between the parent's last read and the kill; they were
        // reported too and must be on disk.
        while (read(fds[0], &seq, sizeof seq) == sizeof seq)
            reported.insert(seq);
        close(fds[0]);
        ASSERT_GE(static_cast<int>(reported.size()), reportsBeforeKill);

        const int last = *reported.rbegin();
        {
            engine::LogCapture log;
            SqlitePrefsStore store(file);
            EXPECT_TRUE(store.InStep());
            // The streamed front() is evaluated only when the expectation fails, that is, when
            // there is a line to show.
            EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
            const int stored = store.GetInt("seq");
            // The kill can fall between Save and the pipe write, so the file may be one number
            // ahead of the last report. Being behind, or further ahead, is a failure.
            EXPECT_TRUE(stored == last || stored == last + 1) << stored << " vs " << last;
            for (int s : reported)
                ASSERT_EQ(store.GetInt("n_" + std::to_string(s), -1), s);
            // "f" and "seq" belong to the same save, so they must come from the same number. The
            // same expression is computed again, which makes exact comparison fair.
            EXPECT_EQ(store.GetFloat("f"), static_cast<float>(stored) / 3.0f);
            next = stored + 1;
        }
        EXPECT_EQ(RawDatabase(file).Text("PRAGMA integrity_check"), "ok");
    }
}

TEST_F(SqlitePrefsStoreTest, DamagedFileIsMovedAsideKeptAndAFreshStoreStarts) {
    struct Damage {
        const char* name;
        void (*make)(const std::filesystem::path&);
    };
    // Three kinds of damage: bytes that are no database, a valid database without the store's
    // table, and a real store with part of its content overwritten.
    const Damage damages[] = {
        {"garbage bytes", [](const std::filesystem::path& f) { WriteBytes(f, std::string(5000, '\x5A') + "junk"); }},
        {"another program's database",
         [](const std::filesystem::path& f) { RawDatabase(f).Exec("CREATE TABLE other (x INTEGER)"); }},
        {"store with a wrecked page",
         [](const std::filesystem::path& f) {
             {
                 SqlitePrefsStore store(f);
                 // The values alone take 3000 * 40 = 120000 bytes, so the block zeroed below lies
                 // well inside the file. The inner scope commits and closes the store before its
                 // bytes are overwritten.
                 for (int i = 0; i < 3000; ++i)
                     store.SetString("key_" + std::to_string(i), std::string(40, 'v'));
             }
             WriteBytes(f, std::string(4096, '\0'), 3 * 4096);
         }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        testing_support::TempFolder here;
        const auto path = here / "prefs.sqlite";
        damage.make(path);
        // Read before the store opens the path, to prove that the moved file is still the damaged
        // one byte for byte.
        const std::string oldBytes = ReadBytes(path);
        {
            engine::LogCapture log;
            SqlitePrefsStore store(path);
            EXPECT_TRUE(log.Contains("moved it to " + path.string() + ".broken-1"));
            EXPECT_TRUE(store.InStep());
            EXPECT_FALSE(store.HasKey("key_1"));
            store.SetInt("fresh", 1);
            store.Save();
        }
        EXPECT_EQ(ReadBytes(here / "prefs.sqlite.broken-1"), oldBytes);
        EXPECT_EQ(SqlitePrefsStore(path).GetInt("fresh"), 1);
    }
}

TEST_F(SqlitePrefsStoreTest, EachDamagedFileGetsItsOwnName) {
    for (const char* bytes : {"first bad file.....", "second bad file...."}) {
        // Removes the fresh store left by the first round. WriteBytes would otherwise patch its
        // beginning and keep its tail.
        std::filesystem::remove(file);
        WriteBytes(file, std::string(bytes) + std::string(1000, '!'));
        SqlitePrefsStore store(file);
    }
    // The second damaged file takes the next number instead of replacing the first.
    EXPECT_EQ(ReadBytes(folder / "prefs.sqlite.broken-1").substr(0, 5), "first");
    EXPECT_EQ(ReadBytes(folder / "prefs.sqlite.broken-2").substr(0, 6), "second");
}

TEST_F(SqlitePrefsStoreTest, UnreadableRowIsLeftOutAndTheRestLoads) {
    // The rows fail in different ways: text where an int belongs, a number above the int maximum
    // of 2147483647, and a type name the store does not know.
    Open()->SetInt("good", 1);
    RawDatabase(file).Exec("INSERT INTO prefs VALUES ('bad int', 'int', 'not a number'), ('big', 'int', 5000000000),"
                           " ('odd', 'colour', 1)");
    engine::LogCapture log;
    auto store = Open();
    EXPECT_EQ(store->GetInt("good"), 1);
    for (const char* key : {"bad int", "big", "odd"})
        EXPECT_FALSE(store->HasKey(key)) << key;
    EXPECT_TRUE(log.Contains("key odd holds an unreadable value"));
    // Bad rows alone do not make the file count as damaged, so it stays in place.
    EXPECT_FALSE(std::filesystem::exists(folder / "prefs.sqlite.broken-1"));
}

// A key's name is outside text too: it reaches the log escaped and cut, never as a line or a terminal command.
TEST_F(SqlitePrefsStoreTest, AnUnreadableRowsKeyIsLoggedEscapedAndShort) {
    Open()->SetInt("good", 1);
    // Combines line breaks, a made-up log line, a terminal sequence that clears the screen, and
    // twenty million further characters.
    const std::string forged = "a\r\n[00:00:00.000] [info] forged\x1b[2J" + std::string(20'000'000, 'k');
    RawDatabase(file).Exec(("INSERT INTO prefs VALUES ('" + forged + "', 'colour', 1)").c_str());
    engine::LogCapture log;
    auto store = Open();
    EXPECT_EQ(store->GetInt("good"), 1);
    // The doubled backslashes expect the escapes spelled out as visible characters, not the
    // control characters themselves.
    EXPECT_TRUE(log.Contains("key a\\r\\n[00:00:00.000] [info] forged\\x1b[2J"));
    testing_support::ExpectSafeLogLines(log);
}

TEST_F(SqlitePrefsStoreTest, MissingParentFolderIsCreated) {
    const auto deep = folder / "a" / "b" / "prefs.sqlite";
    SqlitePrefsStore(deep).SetInt("x", 1);
    EXPECT_EQ(SqlitePrefsStore(deep).GetInt("x"), 1);
}

TEST_F(SqlitePrefsStoreTest, PathThatCannotBeOpenedKeepsValuesInMemoryAndMovesNothing) {
    // A regular file stands where a folder is needed, so the parent of the store's path cannot be
    // created.
    WriteBytes(folder / "plain file", "not a folder");
    SqlitePrefsStore store(folder / "plain file" / "prefs.sqlite");
    EXPECT_FALSE(store.InStep());
    EXPECT_NE(store.Unusable().value_or("").find("cannot be made"), std::string::npos);
    // The store still works as a memory store: Save must not fail loudly or drop the value.
    store.SetInt("x", 3);
    store.Save();
    EXPECT_EQ(store.GetInt("x"), 3);
    EXPECT_EQ(ReadBytes(folder / "plain file"), "not a folder");
}

// A file-size limit makes the writes fail as a full disk does.
TEST_F(SqlitePrefsStoreTest, FailedWritesAreLoggedOnceAndTheNextSaveWritesEverything) {
    {
        auto store = Open();
        store->SetInt("gone", 1);
        store->SetInt("kept", 1);
    }
    const std::string report = ReportOfKilledChild([&] {
        // By default this signal ends the process when a write passes the limit. Ignored, it lets
        // the write return an error that the store can handle.
        signal(SIGXFSZ, SIG_IGN);
        std::string failures;
        // A failed expectation in the child would not reach the parent's test result, so failures
        // are gathered as text and sent back in the report.
        auto check = [&](bool ok, const char* what) { failures += ok ? "" : std::string(what) + ";"; };
        auto& store = *new SqlitePrefsStore(file); // never destroyed: the kill ends it
        engine::LogCapture log;
        const auto size = [&](const char* suffix) {
            std::error_code ignored;
            return std::filesystem::file_size(file.string() + suffix, ignored);
        };
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlim_t unlimited = limit.rlim_cur;
        // Leaves 4096 bytes of growth beyond the larger file, far too little for the 200000-byte
        // value set below.
        limit.rlim_cur = std::max(size(""), size("-wal")) + 4096;
        setrlimit(RLIMIT_FSIZE, &limit);

        store.SetString("big", std::string(200000, 'b'));
        store.Save();
        check(!store.InStep(), "in step after a failed save");
        // A second round of changes while writes still fail. They must pile up with the first
        // ones, and the second failed Save must add no log line.
        store.DeleteKey("gone");
        store.SetString("b", "two");
        store.Save();
        check(store.GetString("big").size() == 200000, "value lost from memory");
        check(log.Lines().size() == 1, "not logged exactly once");

        limit.rlim_cur = unlimited;
        setrlimit(RLIMIT_FSIZE, &limit);
        // With the limit lifted, this Save has to write the earlier changes as well as "c": the
        // big value, "b" and the deletion of "gone".
        store.SetFloat("c", 3.0f);
        store.Save();
        check(store.InStep(), "not in step after the disk took writes again");
        return failures;
    });
    ASSERT_EQ(report, "|done");
    auto store = Open();
    EXPECT_EQ(store->GetString("big").size(), 200000u);
    EXPECT_EQ(store->GetString("b"), "two");
    EXPECT_EQ(store->GetFloat("c"), 3.0f);
    EXPECT_EQ(store->GetInt("kept"), 1);
    EXPECT_FALSE(store->HasKey("gone"));
}

TEST_F(SqlitePrefsStoreTest, AFileOrFolderRemovedWhileOpenIsMadeAgainWithEveryValueAtTheNextSave) {
    const auto deep = folder / "saves" / "prefs.sqlite";
    const struct {
        const char* what;
        std::filesystem::path removed;
    } cases[] = {{"the file", deep}, {"its folder", deep.parent_path()}};
    // The second pass opens the file left by the first, so both SetInt calls repeat stored values.
    // Save still has to notice that the folder is gone.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::LogCapture log;
        {
            SqlitePrefsStore store(deep);
            store.SetInt("before", 1);
            store.Save();
            // On POSIX systems an open file can be unlinked, and writes through the old handle
            // then succeed but are lost. The store must therefore notice that the path has
            // vanished.
            std::filesystem::remove_all(c.removed);
            store.SetInt("after", 2);
            store.Save();
            EXPECT_TRUE(store.InStep());
            EXPECT_TRUE(std::filesystem::exists(deep));
        }
        // One removal is logged as one problem, although a save and the destruction follow it.
        EXPECT_EQ(log.Problems().size(), 1u);
        SqlitePrefsStore again(deep);
        EXPECT_EQ(again.GetInt("before"), 1);
        EXPECT_EQ(again.GetInt("after"), 2);
    }
}

TEST(DefaultPrefsPath, FollowsXdgDataHomeElseTheHomeFolder) {
    ScopedEnv home("HOME", "/home/player");
    {
        ScopedEnv data("XDG_DATA_HOME", "/data/here");
        EXPECT_EQ(engine::DefaultPrefsPath(), "/data/here/kelmar2/prefs.sqlite");
    }
    // Unset, empty and relative values all lead to the home folder. The cast gives the list a
    // single element type, which a bare nullptr beside string literals would prevent.
    for (const char* ignored : {static_cast<const char*>(nullptr), "", "relative/dir"}) {
        ScopedEnv data("XDG_DATA_HOME", ignored);
        EXPECT_EQ(engine::DefaultPrefsPath(), "/home/player/.local/share/kelmar2/prefs.sqlite");
    }
}

} // namespace
