// Saves per second of the preference store (set one value + Save) beside two baselines, in one run:
// - raw: one autocommit SQLite upsert per save, with the store's table and settings (WAL, synchronous=NORMAL,
//   exclusive locking, 512-byte pages, a checkpoint per 10000 pages), so the ratio shows what the store adds,
//   not what its settings save;
// - rewrite: the whole preference file (200 keys as XML, the phone's preference file) written to a
//   temporary file and renamed over the old one per save.
// Durability is matched: each of the three survives the process being killed after a save, and none syncs
// to the disk per save (WAL with synchronous=NORMAL only syncs at checkpoints). The phone's own store also
// calls fsync per save; that variant is measured too and printed, but it is not what the ratio compares.
// The last line is "store_vs_raw=X store_vs_rewrite=Y".
#include "engine/store/SqlitePrefsStore.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kKeys = 200;

std::filesystem::path& Folder() {
    static std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "kelmar2-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        return std::filesystem::path(pattern);
    }();
    return folder;
}

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (int i = 0; i < kKeys; ++i)
        keys.push_back("KELMAR2_curChefLevel_" + std::to_string(i % 10) + "_" + std::to_string(i));
    return keys;
}

// A coin amount as the game stores it: mantissa "|" level.
std::string Amount(long i) {
    return std::to_string(1.0 + static_cast<double>(i % 9000) / 1000.0) + "|" + std::to_string(i % 40);
}

void StoreSave(benchmark::State& state) {
    const auto keys = Keys();
    engine::SqlitePrefsStore store(Folder() / "store.sqlite");
    for (const auto& key : keys)
        store.SetString(key, Amount(0));
    store.Save();
    long i = 0;
    for (auto _ : state) {
        store.SetString(keys[static_cast<size_t>(i % kKeys)], Amount(i));
        store.Save();
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}

void RawSqliteUpsert(benchmark::State& state) {
    const auto keys = Keys();
    sqlite3* db = nullptr;
    sqlite3_open((Folder() / "raw.sqlite").c_str(), &db);
    sqlite3_exec(db,
                 "PRAGMA locking_mode = EXCLUSIVE; PRAGMA page_size = 512;"
                 "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 10000;"
                 "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL,"
                 " value NOT NULL) WITHOUT ROWID",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v3(db,
                       "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"
                       " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
                       -1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr);
    auto write = [&](const std::string& key, const std::string& value) {
        sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_text(upsert, 2, "text", -1, SQLITE_STATIC);
        sqlite3_bind_text(upsert, 3, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
        if (sqlite3_step(upsert) != SQLITE_DONE) std::abort();
        sqlite3_reset(upsert);
    };
    for (const auto& key : keys)
        write(key, Amount(0));
    long i = 0;
    for (auto _ : state) {
        write(keys[static_cast<size_t>(i % kKeys)], Amount(i));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
    sqlite3_finalize(upsert);
    sqlite3_close(db);
}

void AppendEscaped(std::string& out, const std::string& text) {
    for (char c : text) {
        switch (c) {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            out += "&amp;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
}

std::string Serialise(const std::map<std::string, std::string>& values) {
    std::string xml = "<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n<map>\n";
    for (const auto& [key, value] : values) {
        xml += "    <string name=\"";
        AppendEscaped(xml, key);
        xml += "\">";
        AppendEscaped(xml, value);
        xml += "</string>\n";
    }
    xml += "</map>\n";
    return xml;
}

void WriteAndRename(const std::string& bytes, const std::string& temp, const std::string& target, bool sync) {
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0 || write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) std::abort();
    if (sync) fsync(fd);
    close(fd);
    if (std::rename(temp.c_str(), target.c_str()) != 0) std::abort();
}

void RewriteWholeFile(benchmark::State& state, bool sync) {
    const auto keys = Keys();
    std::map<std::string, std::string> values;
    for (const auto& key : keys)
        values[key] = Amount(0);
    const std::string target = (Folder() / "prefs.xml").string();
    const std::string temp = target + ".tmp";
    long i = 0;
    for (auto _ : state) {
        values[keys[static_cast<size_t>(i % kKeys)]] = Amount(i);
        WriteAndRename(Serialise(values), temp, target, sync);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}

// Keeps each benchmark's saves per second, one per repetition.
class RateReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && run.real_accumulated_time > 0)
                rates[run.run_name.function_name + run.run_name.args].push_back(static_cast<double>(run.iterations) /
                                                                                run.real_accumulated_time);
        ConsoleReporter::ReportRuns(runs);
    }

    double Median(const std::string& name) {
        std::vector<double>& found = rates[name];
        if (found.empty()) return 0;
        std::sort(found.begin(), found.end());
        return found[found.size() / 2];
    }

private:
    std::map<std::string, std::vector<double>> rates;
};

} // namespace

// Repetitions in random order, so that a change in the machine's load falls on all of them alike.
constexpr int kRepetitions = 7;
BENCHMARK(StoreSave)->Repetitions(kRepetitions)->MinTime(0.2);
BENCHMARK(RawSqliteUpsert)->Repetitions(kRepetitions)->MinTime(0.2);
BENCHMARK_CAPTURE(RewriteWholeFile, NoSync, false)->Repetitions(kRepetitions)->MinTime(0.2);
BENCHMARK_CAPTURE(RewriteWholeFile, Fsync, true)->Repetitions(kRepetitions)->MinTime(0.2);

int main(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    RateReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::filesystem::remove_all(Folder());

    const double store = reporter.Median("StoreSave");
    const double raw = reporter.Median("RawSqliteUpsert");
    const double rewrite = reporter.Median("RewriteWholeFile/NoSync");
    const double rewriteSynced = reporter.Median("RewriteWholeFile/Fsync");
    std::printf("median saves/s: store=%.0f raw=%.0f rewrite=%.0f rewrite_fsync=%.0f\n", store, raw, rewrite,
                rewriteSynced);
    std::printf("store_vs_rewrite_fsync=%.1f (not durability-matched)\n",
                rewriteSynced > 0 ? store / rewriteSynced : 0.0);
    std::printf("store_vs_raw=%.3f store_vs_rewrite=%.1f\n", raw > 0 ? store / raw : 0.0,
                rewrite > 0 ? store / rewrite : 0.0);
    return 0;
}
