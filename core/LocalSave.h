#pragma once
// LocalSave: the one way into the preference store for every value kept between runs.
// - Every save flushes the store at once, except inside a OneCommit: the saves made while one lives are flushed
//   together when the outermost one goes, so a killed process keeps all of them or none.
// - A load gives the caller's default when the store has no such key. A stored value that is damage gives the
//   default too, with one log line naming the key: another type than the load's, an int outside the caller's
//   range (or its nearer bound, for a range that says so), a bool stored as anything but 0 or 1, an empty text
//   where an amount or a record belongs, an amount below zero (-0 too), with a subnormal mantissa, or with a level
//   past every unit the game writes, above one or below it.
// - LogDamage is that line, for an owner that finds damage of its own (a date, a name, a sum past what it can be);
//   outside text in it goes through engine::LogText.
// - Encodings: bool as int 1 or 0 (only 1 reads true); long and double as decimal text; a BigNumber as
//   mantissa (at most 15 significant digits, plain notation), "|", level; a record as a JSON object.
// - Number texts use "." whatever the machine's locale.
// - A stored text that does not read as its type gives the default and one log line.
// - The store is the current GameContext's; until one is bound, values live in memory only (logged once).
#include "core/BigNumber.h"
#include "core/StoredRange.h"
#include "engine/platform/Log.h"
#include "engine/store/PrefsStore.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class LocalSave {
public:
    using Range = StoredRange;
    static constexpr Range NotNegative{0, std::numeric_limits<int>::max()};

    // Holds the flushes of the saves made while it lives to one, made when the outermost one is destroyed.
    class OneCommit {
    public:
        OneCommit();
        ~OneCommit();
        OneCommit(const OneCommit&) = delete;
        OneCommit& operator=(const OneCommit&) = delete;
    };

    // Binds the current context to the store every later call uses; nullptr unbinds it.
    static void SetStore(engine::PrefsStore* store);
    // Deletes every stored value and flushes the store.
    static void DeleteAll();

    static void SaveData_bool(const std::string& key, bool data);
    static bool LoadData_bool(const std::string& key, bool defult);
    static void SaveData_int(const std::string& key, int data);
    static int LoadData_int(const std::string& key, int defult, Range range = {});
    static void SaveData_float(const std::string& key, float data);
    static float LoadData_float(const std::string& key, float defult);
    static void SaveData_long(const std::string& key, int64_t data);
    static int64_t LoadData_long(const std::string& key, int64_t defult);
    static void SaveData_double(const std::string& key, double data);
    static double LoadData_double(const std::string& key, double defult);
    static void SaveData_string(const std::string& key, const std::string& data);
    static std::string LoadData_string(const std::string& key, const std::string& defult);
    static void SaveData_BigNumber(const std::string& key, const BigNumber& data);
    static BigNumber LoadData_BigNumber(const std::string& key, const BigNumber& defult);
    // Whether a value is stored at the key, of whatever type.
    static bool HasKey(const std::string& key);
    // The one line for a stored value its owner finds to be damage: the key, what is wrong, and what it reads as.
    static void LogDamage(const std::string& key, const std::string& what, std::string_view readAs = "the default");
    // Deletes the keys, then flushes the store once (for owners that wipe their own data).
    static void DeleteKeys(const std::vector<std::string>& keys);

    // No record deletes the key (without a flush); a record is stored as JSON through its to_json.
    template <typename T> static void SaveData_object(const std::string& key, const std::optional<T>& jsonData);
    // No record when the key is absent or empty, or its JSON does not make a T (logged).
    template <typename T> static std::optional<T> LoadData_object(const std::string& key);

private:
    static std::string BigNumberText(const BigNumber& value);
    static std::optional<BigNumber> ParseBigNumberText(const std::string& text);
    static engine::PrefsStore& Store();
    static void Flush();
    static void SaveText(const std::string& key, const std::string& text);
    static void LogUnreadable(const std::string& key, const std::string& text);
    // The text stored at `key`; nothing, logged, when another type is stored there. The key must be present.
    static std::optional<std::string> StoredText(const std::string& key);
};

template <typename T> void LocalSave::SaveData_object(const std::string& key, const std::optional<T>& jsonData) {
    if (!jsonData) {
        Store().DeleteKey(key);
        return;
    }
    SaveText(key, nlohmann::json(*jsonData).dump());
}

template <typename T> std::optional<T> LocalSave::LoadData_object(const std::string& key) {
    if (!Store().HasKey(key)) return std::nullopt;
    const auto stored = StoredText(key);
    if (!stored) return std::nullopt;
    const std::string& text = *stored;
    if (text.empty()) {
        LogDamage(key, "is empty");
        return std::nullopt;
    }
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_discarded()) {
        try {
            return json.get<T>();
        } catch (const nlohmann::json::exception&) {
            // falls through to the log line: the JSON is not a T
        }
    }
    LogUnreadable(key, text);
    return std::nullopt;
}
