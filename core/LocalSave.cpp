#include "core/LocalSave.h"

#include "core/GameContext.h"
#include "core/NumberText.h"
#include "engine/store/MemoryPrefsStore.h"

namespace {

constexpr int kMantissaDigits = 15;

// OneCommit scopes now open.
int openCommits = 0;

} // namespace

void LocalSave::SetStore(engine::PrefsStore* store) {
    GameContext::Current().bindings.store = store;
}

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
    Flush();
}

void LocalSave::LogUnreadable(const std::string& key, const std::string& text) {
    engine::Log::Warn("LocalSave: stored value of \"{}\" is unreadable (\"{}\"), using the default", key, text);
}

void LocalSave::SaveData_bool(const std::string& key, bool data) {
    SaveData_int(key, data ? 1 : 0);
}

bool LocalSave::LoadData_bool(const std::string& key, bool defult) {
    // A value of another type is damage: the fallback hands the default back.
    return Store().GetInt(key, defult ? 1 : 0) == 1;
}

void LocalSave::SaveData_int(const std::string& key, int data) {
    Store().SetInt(key, data);
    Flush();
}

int LocalSave::LoadData_int(const std::string& key, int defult) {
    return Store().HasKey(key) ? Store().GetInt(key, defult) : defult;
}

void LocalSave::SaveData_float(const std::string& key, float data) {
    Store().SetFloat(key, data);
    Flush();
}

float LocalSave::LoadData_float(const std::string& key, float defult) {
    return Store().HasKey(key) ? Store().GetFloat(key, defult) : defult;
}

void LocalSave::SaveData_long(const std::string& key, int64_t data) {
    SaveText(key, NumberText::Integer(data));
}

int64_t LocalSave::LoadData_long(const std::string& key, int64_t defult) {
    if (!Store().HasKey(key)) return defult;
    const std::string text = Store().GetString(key);
    if (const auto value = NumberText::ParseInt64(text)) return *value;
    LogUnreadable(key, text);
    return defult;
}

void LocalSave::SaveData_double(const std::string& key, double data) {
    SaveText(key, NumberText::Shortest(data));
}

double LocalSave::LoadData_double(const std::string& key, double defult) {
    if (!Store().HasKey(key)) return defult;
    const std::string text = Store().GetString(key);
    if (const auto value = NumberText::ParseDouble(text)) return *value;
    LogUnreadable(key, text);
    return defult;
}

void LocalSave::SaveData_string(const std::string& key, const std::string& data) {
    SaveText(key, data);
}

std::string LocalSave::LoadData_string(const std::string& key, const std::string& defult) {
    return Store().HasKey(key) ? Store().GetString(key, defult) : defult;
}

void LocalSave::SaveData_BigNumber(const std::string& key, const BigNumber& data) {
    SaveText(key, BigNumberText(data));
}

BigNumber LocalSave::LoadData_BigNumber(const std::string& key, const BigNumber& defult) {
    if (!Store().HasKey(key)) return defult;
    const std::string text = Store().GetString(key);
    if (text.empty()) return defult;
    if (const auto value = ParseBigNumberText(text)) return *value;
    LogUnreadable(key, text);
    return defult;
}

std::string LocalSave::BigNumberText(const BigNumber& value) {
    BigNumber stored = value;
    stored.HandleNaN();
    return NumberText::Significant(stored.number, kMantissaDigits) + "|" + NumberText::Integer(stored.level);
}

std::optional<BigNumber> LocalSave::ParseBigNumberText(const std::string& text) {
    const auto separator = text.find('|');
    if (separator == std::string::npos) return std::nullopt;
    const auto mantissa = NumberText::ParseDouble(std::string_view(text).substr(0, separator));
    // The level is the rest, whole: a further "|" is damage, not a part to ignore.
    const auto level = NumberText::ParseInt32(std::string_view(text).substr(separator + 1));
    // Amounts are never negative, so a stored one is damage too; reading it as zero would hide that.
    if (!mantissa || !level || *mantissa < 0) return std::nullopt;
    return BigNumber(*mantissa, *level);
}
