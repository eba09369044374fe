/*
 * Saves and loads typed values by key on top of a preference store. Ints and floats are stored as
 * such, booleans as the ints 0 and 1, and 64-bit integers, doubles and BigNumber values as text.
 * Each save ends in Flush, which commits at once unless a OneCommit scope is open. A load gives
 * the default without a log line when the key is absent; a value of the wrong type or form is
 * logged first.
 */
#include "core/LocalSave.h"

#include "core/GameContext.h"
#include "core/NumberText.h"
#include "engine/platform/LogText.h"
#include "engine/store/MemoryPrefsStore.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Significant digits written for a mantissa. A decimal of up to 15 digits survives the trip
// through a double and back, though a double's last bits may need more.
constexpr int kMantissaDigits = 15;

// OneCommit scopes now open.
int openCommits = 0;

} // namespace

void LocalSave::SetStore(engine::PrefsStore* store) {
    GameContext::Current().bindings.store = store;
}

// A bound store is used whenever there is one. Otherwise a memory store is created at the first
// need and kept in the context, so that values saved through it can be read back, and the flag
// stops the error from being logged at every access.
engine::PrefsStore& LocalSave::Store() {
    GameContext& context = GameContext::Current();
    if (context.bindings.store) return *context.bindings.store;
    if (!context.unboundStore) context.unboundStore = std::make_unique<engine::MemoryPrefsStore>();
    if (!context.unboundStoreLogged)
        engine::Log::Error("LocalSave: no preference store bound; values are kept in memory only");
    context.unboundStoreLogged = true;
    return *context.unboundStore;
}

LocalSave::OneCommit::OneCommit() {
    ++openCommits;
}

// Scopes nest. With two open, the end of the inner one takes the count from 2 to 1 and saves
// nothing; the end of the outer one takes it to 0 and commits what both have set.
LocalSave::OneCommit::~OneCommit() {
    if (--openCommits == 0) Store().Save();
}

void LocalSave::Flush() {
    if (openCommits == 0) Store().Save();
}

void LocalSave::DeleteAll() {
    Store().DeleteAll();
    Flush();
}

void LocalSave::SaveText(const std::string& key, const std::string& text) {
    Store().SetString(key, text);
    Flush();
}

void LocalSave::DeleteKeys(const std::vector<std::string>& keys) {
    for (const std::string& key : keys)
        Store().DeleteKey(key);
    // One commit serves the whole list of keys.
    Flush();
}

bool LocalSave::HasKey(const std::string& key) {
    return Store().HasKey(key);
}

void LocalSave::LogUnreadable(const std::string& key, const std::string& text) {
    LogDamage(key, fmt::format("is unreadable (\"{}\")", engine::LogText(text)));
}

void LocalSave::LogDamage(const std::string& key, const std::string& what, std::string_view readAs) {
    engine::Log::Warn("LocalSave: stored value of \"{}\" {}, using {}", key, what, readAs);
}

// A getter gives its fallback for another type: one that gives back neither of two fallbacks found the type.
std::optional<std::string> LocalSave::StoredText(const std::string& key) {
    const std::string first = Store().GetString(key, "a");
    // A stored "a" comes back for both fallbacks and is accepted; a value of another type gives
    // "a" and then "b". An absent key would look the same as a wrong type, so callers check HasKey
    // first.
    if (first != "a" || Store().GetString(key, "b") == "a") return first;
    LogDamage(key, "is not a text");
    return std::nullopt;
}

namespace {

std::optional<int> StoredInt(const engine::PrefsStore& store, const std::string& key) {
    const int first = store.GetInt(key, 0);
    // A stored 0 reads as 0 both times and is returned, while another type gives 0 and then 1 and
    // yields nothing. Any other first result needs no second read.
    if (first != 0 || store.GetInt(key, 1) == 0) return first;
    return std::nullopt;
}

std::optional<float> StoredFloat(const engine::PrefsStore& store, const std::string& key) {
    const float first = store.GetFloat(key, 0.0f);
    if (first != 0.0f || store.GetFloat(key, 1.0f) == 0.0f) return first;
    return std::nullopt;
}

} // namespace

void LocalSave::SaveData_bool(const std::string& key, bool data) {
    SaveData_int(key, data ? 1 : 0);
}

bool LocalSave::LoadData_bool(const std::string& key, bool defult) {
    if (!Store().HasKey(key)) return defult;
    const auto stored = StoredInt(Store(), key);
    // Only 0 and 1 count: a stored 2 is logged and gives the default, not true.
    if (stored && (*stored == 0 || *stored == 1)) return *stored == 1;
    LogDamage(key, stored ? fmt::format("({}) is not 0 or 1", *stored) : std::string("is not 0 or 1"));
    return defult;
}

void LocalSave::SaveData_int(const std::string& key, int data) {
    Store().SetInt(key, data);
    Flush();
}

int LocalSave::LoadData_int(const std::string& key, int defult, Range range) {
    if (!Store().HasKey(key)) return defult;
    const auto stored = StoredInt(Store(), key);
    if (!stored) {
        LogDamage(key, "is not a whole number");
        return defult;
    }
    if (*stored < range.min || *stored > range.max) {
        // With a range of 0 to 10 and a stored 15, nearest gives 10; without it the default is
        // returned, itself unchecked against the range. The stored value is not rewritten.
        const int readAs = range.nearest ? std::clamp(*stored, range.min, range.max) : defult;
        LogDamage(key, fmt::format("({}) is outside {} to {}", *stored, range.min, range.max),
                  range.nearest ? fmt::format("the nearer bound {}", readAs) : "the default");
        return readAs;
    }
    return *stored;
}

void LocalSave::SaveData_float(const std::string& key, float data) {
    Store().SetFloat(key, data);
    Flush();
}

float LocalSave::LoadData_float(const std::string& key, float defult) {
    if (!Store().HasKey(key)) return defult;
    const auto stored = StoredFloat(Store(), key);
    // NaN and infinity pass the type probe, since both differ from 0, so they have to be turned
    // away here.
    if (stored && std::isfinite(*stored)) return *stored;
    LogDamage(key, stored ? fmt::format("({}) is not a finite number", *stored) : std::string("is not a number"));
    return defult;
}

// Text holds the full 64-bit range; 3000000000, for one, does not fit a 32-bit int.
void LocalSave::SaveData_long(const std::string& key, int64_t data) {
    SaveText(key, NumberText::Integer(data));
}

int64_t LocalSave::LoadData_long(const std::string& key, int64_t defult) {
    if (!Store().HasKey(key)) return defult;
    const auto text = StoredText(key);
    if (!text) return defult;
    if (const auto value = NumberText::ParseInt64(*text)) return *value;
    LogUnreadable(key, *text);
    return defult;
}

void LocalSave::SaveData_double(const std::string& key, double data) {
    SaveText(key, NumberText::Shortest(data));
}

double LocalSave::LoadData_double(const std::string& key, double defult) {
    if (!Store().HasKey(key)) return defult;
    const auto text = StoredText(key);
    if (!text) return defult;
    if (const auto value = NumberText::ParseDouble(*text)) return *value;
    LogUnreadable(key, *text);
    return defult;
}

void LocalSave::SaveData_string(const std::string& key, const std::string& data) {
    SaveText(key, data);
}

std::string LocalSave::LoadData_string(const std::string& key, const std::string& defult) {
    if (!Store().HasKey(key)) return defult;
    // StoredText has already logged a value of the wrong type.
    return StoredText(key).value_or(defult);
}

void LocalSave::SaveData_BigNumber(const std::string& key, const BigNumber& data) {
    SaveText(key, BigNumberText(data));
}

BigNumber LocalSave::LoadData_BigNumber(const std::string& key, const BigNumber& defult) {
    if (!Store().HasKey(key)) return defult;
    const auto text = StoredText(key);
    if (!text) return defult;
    if (const auto value = ParseBigNumberText(*text)) return *value;
    LogUnreadable(key, *text);
    return defult;
}

std::string LocalSave::BigNumberText(const BigNumber& value) {
    // HandleNaN runs on a copy, so the caller's value stays as it was.
    BigNumber stored = value;
    stored.HandleNaN();
    return NumberText::Significant(stored.number, kMantissaDigits) + "|" + NumberText::Integer(stored.level);
}

// The text "1.5|3" gives mantissa 1.5 and level 3. In "1.5|3|2" the level part is "3|2", which is
// no integer, so the result is empty and the loader falls back to its default.
std::optional<BigNumber> LocalSave::ParseBigNumberText(const std::string& text) {
    const auto separator = text.find('|');
    if (separator == std::string::npos) return std::nullopt;
    const auto mantissa = NumberText::ParseDouble(std::string_view(text).substr(0, separator));
    // The level is the rest, whole: a further "|" is damage, not a part to ignore.
    const auto level = NumberText::ParseInt32(std::string_view(text).substr(separator + 1));
    // Amounts are never negative, so a stored one is damage too (-0 as well: the writer puts zero as 0); reading it
    // as zero would hide that. Nor does the writer put a mantissa too small for a double's own precision.
    if (!mantissa || !level || std::signbit(*mantissa) || std::fpclassify(*mantissa) == FP_SUBNORMAL)
        return std::nullopt;
    // Nor can an amount whose level, once its mantissa is brought into [1, 10), passes every unit the game can write
    // (it would show as "∞"), or lies as far below one: no play reaches either.
    if (*mantissa > 0) {
        // The floor of log10 is the mantissa's power of ten: 250 at level 3 gives 3 + 2 = 5, and
        // 0.05 at level 3 gives 3 - 2 = 1. The sum is made in 64 bits because a level near the int
        // limit could overflow. Zero skips this step, as its logarithm is minus infinity and has
        // no integer form.
        const auto normalised = static_cast<int64_t>(*level) + static_cast<int64_t>(std::floor(std::log10(*mantissa)));
        if (normalised < -BigNumber::kHighestWrittenLevel || normalised > BigNumber::kHighestWrittenLevel)
            return std::nullopt;
    }
    // The normalised level serves the check alone; the constructor gets the mantissa and level as
    // read.
    return BigNumber(*mantissa, *level);
}
