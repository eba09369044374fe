/*
 * Checks what saves write to a preferences store, what loads make of the stored values, and when
 * the store is flushed. The fixture binds an in-memory store to the static LocalSave functions for
 * one test and unbinds it afterwards. Writing straight into the store tests the reading side
 * alone, and reading the store after a save tests the writing side alone. An absent key, a value
 * of another type or damaged text gives the caller's default, or no record for objects. Saving a
 * value flushes at once, unless an open commit scope delays it to the end of the outermost scope.
 */
#include "core/LocalSave.h"

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/store/MemoryPrefsStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <locale>
#include <optional>
#include <string>
#include <vector>

namespace {

// The comparison operator lets a loaded optional be checked against a whole record.
struct Record {
    int id = 0;
    std::string name;
    bool operator==(const Record&) const = default;
};
// Has to stand in the namespace of Record, so that argument-dependent lookup finds the generated
// conversions. Reading requires both fields, and a missing or wrongly typed one throws.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Record, id, name)

class LocalSaveTest : public ::testing::Test {
protected:
    LocalSaveTest() { LocalSave::SetStore(&store); }
    // The destructor body runs before the members are destroyed, so LocalSave lets go of the store
    // while it still exists.
    ~LocalSaveTest() override { LocalSave::SetStore(nullptr); }

    engine::MemoryPrefsStore store;
};

// Sets the fields directly, because a constructor reworks what it is given: BigNumber(0.25)
// becomes 2.5 at level -1.
BigNumber Raw(double number, int32_t level) {
    BigNumber value;
    value.number = number;
    value.level = level;
    return value;
}

// One save under the key "k", paired with a check of what the store holds afterwards.
struct SaveCase {
    std::string name;
    std::function<void()> save;
    std::function<bool(const engine::MemoryPrefsStore&)> stored;
};

TEST_F(LocalSaveTest, EverySaveStoresItsEncodingAndFlushes) {
    // The default "<absent>" keeps a missing key from passing as a stored text. The expected value
    // is captured by copy because the returned check outlives this call.
    const auto text = [](const std::string& expected) {
        return [expected](const engine::MemoryPrefsStore& s) { return s.GetString("k", "<absent>") == expected; };
    };
    // -99 is none of the expected integers, so a missing key or a value of another type fails the
    // check.
    const auto integer = [](int expected) {
        return [expected](const engine::MemoryPrefsStore& s) { return s.GetInt("k", -99) == expected; };
    };
    // A BigNumber is written as mantissa, bar and power of ten. The mantissa has up to 15
    // significant digits and never an exponent, so 1.5e20 is spelled out in full, while a plain
    // double may use one. A mantissa that is not a number is stored as 1 and keeps its level.
    const std::vector<SaveCase> cases = {
        {"true", [] { LocalSave::SaveData_bool("k", true); }, integer(1)},
        {"false", [] { LocalSave::SaveData_bool("k", false); }, integer(0)},
        {"int", [] { LocalSave::SaveData_int("k", -42); }, integer(-42)},
        {"float", [] { LocalSave::SaveData_float("k", 2.5f); },
         [](const engine::MemoryPrefsStore& s) { return s.GetFloat("k", -1) == 2.5f; }},
        {"long", [] { LocalSave::SaveData_long("k", std::numeric_limits<int64_t>::min()); },
         text("-9223372036854775808")},
        {"double", [] { LocalSave::SaveData_double("k", 0.1); }, text("0.1")},
        {"large double", [] { LocalSave::SaveData_double("k", 1.5e300); }, text("1.5e+300")},
        {"string", [] { LocalSave::SaveData_string("k", "金币"); }, text("金币")},
        {"three thousand", [] { LocalSave::SaveData_BigNumber("k", BigNumber(3.0, 3)); }, text("3|3")},
        {"zero", [] { LocalSave::SaveData_BigNumber("k", BigNumber::Zero); }, text("0|0")},
        {"one and a half", [] { LocalSave::SaveData_BigNumber("k", BigNumber(1.5, 20)); }, text("1.5|20")},
        {"15 significant digits", [] { LocalSave::SaveData_BigNumber("k", BigNumber(3000)); },
         text("3.00000014249235|3")},
        {"unnormalised mantissa in plain notation", [] { LocalSave::SaveData_BigNumber("k", BigNumber(100)); },
         text("0.999999977648258|2")},
        {"large raw mantissa without exponent", [] { LocalSave::SaveData_BigNumber("k", Raw(1.5e20, 1)); },
         text("150000000000000000000|1")},
        {"small raw mantissa without exponent", [] { LocalSave::SaveData_BigNumber("k", Raw(1.25e-7, 1)); },
         text("0.000000125|1")},
        {"negative level", [] { LocalSave::SaveData_BigNumber("k", BigNumber(0.25)); }, text("2.5|-1")},
        {"not a number stored as 1", [] { LocalSave::SaveData_BigNumber("k", Raw(std::nan(""), 7)); }, text("1|7")},
        {"record",
         [] {
             LocalSave::SaveData_object("k", std::optional<Record>(Record{7, "a"}));
         },
         text(R"({"id":7,"name":"a"})")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Read anew for each case, so that each save is held to exactly one flush.
        const int saves = store.SaveCount();
        c.save();
        EXPECT_TRUE(c.stored(store));
        EXPECT_EQ(store.SaveCount(), saves + 1);
    }
}

// 0 and 1 are all the game writes; any other int is damage, as text is.
TEST_F(LocalSaveTest, BoolReadsTrueOnlyForOneAndADamagedValueAsTheDefault) {
    store.SetInt("two", 2);
    store.SetInt("one", 1);
    store.SetInt("zero", 0);
    store.SetString("text", "1");
    engine::LogCapture log;
    // Both defaults are tried on the damaged value, since with one alone a fixed answer could
    // pass.
    EXPECT_TRUE(LocalSave::LoadData_bool("two", true));
    EXPECT_FALSE(LocalSave::LoadData_bool("two", false));
    EXPECT_TRUE(log.Contains("stored value of \"two\" (2) is not 0 or 1, using the default"));
    EXPECT_FALSE(LocalSave::LoadData_bool("zero", true));
    EXPECT_TRUE(LocalSave::LoadData_bool("one", false));
    // The text "1" is not converted to a number, so both calls give back their own default.
    EXPECT_TRUE(LocalSave::LoadData_bool("text", true));
    EXPECT_FALSE(LocalSave::LoadData_bool("text", false));
    EXPECT_TRUE(LocalSave::LoadData_bool("absent", true));
    EXPECT_FALSE(LocalSave::LoadData_bool("absent", false));
}

TEST_F(LocalSaveTest, AbsentKeysAndOtherTypesGiveTheDefault) {
    store.SetString("text", "5");
    store.SetInt("number", 5);
    EXPECT_EQ(LocalSave::LoadData_int("absent", 9), 9);
    // The stored text "5" would parse as a number, but the type decides: a text is not read as an
    // int, nor the int 5 as a text below.
    EXPECT_EQ(LocalSave::LoadData_int("text", 9), 9);
    EXPECT_EQ(LocalSave::LoadData_float("absent", 1.5f), 1.5f);
    EXPECT_EQ(LocalSave::LoadData_long("absent", 9), 9);
    EXPECT_EQ(LocalSave::LoadData_double("absent", 9.5), 9.5);
    EXPECT_EQ(LocalSave::LoadData_string("absent", "d"), "d");
    EXPECT_EQ(LocalSave::LoadData_string("number", "d"), "d");
    EXPECT_EQ(LocalSave::LoadData_BigNumber("absent", BigNumber(7.0, 7)), BigNumber(7.0, 7));
    EXPECT_EQ(LocalSave::LoadData_object<Record>("absent"), std::nullopt);
}

TEST_F(LocalSaveTest, StoredEmptyTextIsReturnedNotTheDefault) {
    // A key that holds empty text counts as present for strings. For a BigNumber or a record the
    // same empty text counts as nothing stored.
    store.SetString("empty", "");
    EXPECT_EQ(LocalSave::LoadData_string("empty", "default"), "");
}

struct BigNumberLoadCase {
    std::string text;
    std::optional<BigNumber> loaded; // none: the default
};

TEST_F(LocalSaveTest, ReadsStoredBigNumberTexts) {
    const BigNumber fallback(4.0, 4);
    // "12.5|3" is brought to one digit before the point, 1.25 at level 4, with the small rounding
    // excess spelled out in the expected value. An exponent is accepted when reading although
    // saves never write one here.
    const std::vector<BigNumberLoadCase> cases = {
        {"5|3", BigNumber(5.0, 3)}, {"12.5|3", Raw(1.2500000186264515, 4)},
        {"3|3", Raw(3, 3)},         {"0|0", BigNumber::Zero},
        {"1.5e0|1", Raw(1.5, 1)},   {"2.5|-1", Raw(2.5, -1)},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        store.SetString("k", c.text);
        const BigNumber loaded = LocalSave::LoadData_BigNumber("k", fallback);
        const BigNumber expected = c.loaded.value_or(fallback);
        // The fields are compared exactly and one by one, so the result does not rest on how
        // BigNumber's own comparison works.
        EXPECT_EQ(loaded.number, expected.number);
        EXPECT_EQ(loaded.level, expected.level);
    }
}

TEST_F(LocalSaveTest, UnreadableStoredTextsGiveTheDefaultWithOneLogLine) {
    // The BigNumber texts lack the bar, have a part that is no number, use a decimal comma,
    // overflow the 32-bit level, carry a third part or have a negative mantissa.
    // 9223372036854775808 is one above the largest 64-bit integer. The last two are broken JSON
    // and a field of the wrong type.
    const std::vector<std::pair<std::string, std::function<bool()>>> cases = {
        {"5", [] { return LocalSave::LoadData_BigNumber("k", BigNumber(4)) == BigNumber(4); }},
        {"abc", [] { return LocalSave::LoadData_BigNumber("k", BigNumber(4)) == BigNumber(4); }},
        {"x|3", [] { return LocalSave::LoadData_BigNumber("k", BigNumber(4)) == BigNumber(4); }},
        {"5|x", [] { return LocalSave::LoadData_BigNumber("k", BigNumber(4)) == BigNumber(4); }},
        {"1,5|3", [] { return LocalSave::LoadData_BigNumber("k", BigNumber(4)) == BigNumber(4); }},
        {"nan|3", [] { return LocalSave::LoadData_BigNumber("k", BigNumber(4)) == BigNumber(4); }},
        {"5|99999999999", [] { return LocalSave::LoadData_BigNumber("k", BigNumber(4)) == BigNumber(4); }},
        {"1|2|3", [] { return LocalSave::LoadData_BigNumber("k", BigNumber(4)) == BigNumber(4); }},
        {"1.5|3|9", [] { return LocalSave::LoadData_BigNumber("k", BigNumber(4)) == BigNumber(4); }},
        {"-5|3", [] { return LocalSave::LoadData_BigNumber("k", BigNumber(4)) == BigNumber(4); }},
        {"12x", [] { return LocalSave::LoadData_long("k", 4) == 4; }},
        {"9223372036854775808", [] { return LocalSave::LoadData_long("k", 4) == 4; }},
        {"1,5", [] { return LocalSave::LoadData_double("k", 4.0) == 4.0; }},
        {"{", [] { return !LocalSave::LoadData_object<Record>("k").has_value(); }},
        {R"({"id":"seven"})", [] { return !LocalSave::LoadData_object<Record>("k").has_value(); }},
    };
    for (const auto& [text, loadsDefault] : cases) {
        SCOPED_TRACE(text);
        store.SetString("k", text);
        // A new capture for each text, so the count below covers this one load.
        engine::LogCapture log;
        EXPECT_TRUE(loadsDefault());
        EXPECT_EQ(log.Lines().size(), 1u);
        // The log line has to name the key in quotes, so that a damaged entry can be found.
        EXPECT_TRUE(log.Contains("\"k\""));
    }
}

TEST_F(LocalSaveTest, LongsDoublesAndRecordsReadBack) {
    // Both ends of the 64-bit range are included, where a detour through double would lose digits.
    const std::vector<int64_t> longs = {0, -1, std::numeric_limits<int64_t>::max(),
                                        std::numeric_limits<int64_t>::min()};
    for (int64_t value : longs) {
        LocalSave::SaveData_long("long", value);
        EXPECT_EQ(LocalSave::LoadData_long("long", 4), value);
    }
    // The last two are the largest finite double and the smallest positive one. Exact equality is
    // required, so the text has to carry enough digits to restore each value.
    for (double value : {0.0, -0.0, 0.1, 1.0 / 3.0, -2.5e-300, 1.7976931348623157e308, 5e-324}) {
        LocalSave::SaveData_double("double", value);
        EXPECT_EQ(LocalSave::LoadData_double("double", 4.0), value);
    }
    // The quotes need escaping in JSON and the name is not ASCII; both have to survive the round
    // trip.
    LocalSave::SaveData_object("record", std::optional<Record>(Record{3, "名字 \"quoted\""}));
    EXPECT_EQ(LocalSave::LoadData_object<Record>("record"), (Record{3, "名字 \"quoted\""}));
}

TEST_F(LocalSaveTest, SavingNoRecordRemovesTheKeyWithoutFlushing) {
    LocalSave::SaveData_object("record", std::optional<Record>(Record{1, "x"}));
    const int saves = store.SaveCount();
    // An empty optional deletes the key. The save before it makes sure there is something to
    // delete.
    LocalSave::SaveData_object("record", std::optional<Record>());
    EXPECT_FALSE(store.HasKey("record"));
    // The removal alone does not flush; the count stays where the first save left it.
    EXPECT_EQ(store.SaveCount(), saves);
    EXPECT_EQ(LocalSave::LoadData_object<Record>("record"), std::nullopt);
    // An empty text is read as no record, the same as an absent key.
    store.SetString("record", "");
    EXPECT_EQ(LocalSave::LoadData_object<Record>("record"), std::nullopt);
}

TEST_F(LocalSaveTest, BigNumbersReadBackWithinTheStoredPrecision) {
    // The fixed seed gives the same thousand values on each run, so a failure can be repeated.
    engine::Random random(20240601);
    for (int i = 0; i < 1000; ++i) {
        // The mantissa runs from 1 to 10. Levels as far out as 400 go beyond what a double could
        // hold as one number, so mantissa and level have to be stored apart.
        const BigNumber value(1.0 + 9.0 * random.Value01(), random.Range(-400, 400));
        LocalSave::SaveData_BigNumber("coins", value);
        const BigNumber loaded = LocalSave::LoadData_BigNumber("coins", BigNumber::Zero);
        ASSERT_EQ(loaded.level, value.level) << i;
        // Fifteen significant digits leave a relative error of at most 5e-15, which fits the
        // allowed 1e-14.
        ASSERT_NEAR(loaded.number, value.number, 1e-14 * value.number) << i;
    }
}

// A locale with a decimal comma and digit grouping, as some players' machines have.
struct CommaNumbers : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character with the value 3 asks for groups of three digits, so a stream using this
    // locale would write 1234.5 as 1.234,5.
    std::string do_grouping() const override { return "\3"; }
};

TEST_F(LocalSaveTest, NumberTextsIgnoreTheMachinesLocale) {
    // The new locale owns the facet and deletes it. Setting the global one returns the old, which
    // is kept for restoring.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaNumbers));
    LocalSave::SaveData_double("double", 1234.5);
    LocalSave::SaveData_BigNumber("big", BigNumber(1.5, 3));
    // The results are collected while the comma locale is active and checked only after it is
    // gone, so a failed check does not leave it in place for other tests.
    const std::string doubleText = store.GetString("double");
    const std::string bigText = store.GetString("big");
    const double loadedDouble = LocalSave::LoadData_double("double", 0);
    const BigNumber loadedBig = LocalSave::LoadData_BigNumber("big", BigNumber::Zero);
    const std::string shown = BigNumber(12345).ToString();
    std::locale::global(previous);

    EXPECT_EQ(doubleText, "1234.5");
    EXPECT_EQ(bigText, "1.5|3");
    EXPECT_EQ(loadedDouble, 1234.5);
    EXPECT_EQ(loadedBig, BigNumber(1.5, 3));
    // The unit 万 is ten thousand, so 12345 is shown as about 1.234 of them. The point is the
    // decimal point here, not the grouping sign of the locale.
    EXPECT_EQ(shown, "1.234万");
}

TEST(LocalSaveUnbound, KeepsValuesInMemoryUntilAStoreIsBound) {
    // This test has no fixture, and the explicit null makes sure no store is bound, whatever ran
    // before. The save must still be readable.
    LocalSave::SetStore(nullptr);
    LocalSave::SaveData_int("LocalSaveUnbound_value", 12);
    EXPECT_EQ(LocalSave::LoadData_int("LocalSaveUnbound_value", 0), 12);
}

} // namespace

namespace {

TEST_F(LocalSaveTest, SavesInsideOneCommitReachTheStoreTogetherWhenTheOutermostScopeEnds) {
    const int before = store.SaveCount();
    {
        // While this scope is open, saves reach the store's values but do not flush it.
        const LocalSave::OneCommit outer;
        LocalSave::SaveData_int("a", 1);
        {
            // Nested in the outer scope, so its end must not flush.
            const LocalSave::OneCommit inner;
            LocalSave::SaveData_string("b", "two");
            // Deleting a key is held back in the same way as a save, even for a key that was never
            // stored.
            LocalSave::DeleteKeys({"c"});
        }
        LocalSave::SaveData_float("d", 4.5f);
        // Two scopes opened, one closed, three saves and a deletion made, and still no flush.
        EXPECT_EQ(store.SaveCount(), before);
        // A load inside the scope sees what was saved in it before any flush.
        EXPECT_EQ(LocalSave::LoadData_int("a", 0), 1);
    }
    EXPECT_EQ(store.SaveCount(), before + 1);
    // With no scope left open, a save flushes by itself again; a nesting count left too high would
    // hold it back.
    LocalSave::SaveData_int("e", 5);
    EXPECT_EQ(store.SaveCount(), before + 2);
}

TEST_F(LocalSaveTest, AStepLeftEarlyFromInsideItsOneCommitStillFlushesWhatItSavedOnce) {
    // Returning early still destroys the commit object, and its destructor does the flush. For
    // step(true) that flush covers "paid" alone.
    const auto step = [](bool leaveEarly) {
        const LocalSave::OneCommit commit;
        LocalSave::SaveData_int("paid", 1);
        if (leaveEarly) return;
        LocalSave::SaveData_int("recorded", 1);
    };
    const int before = store.SaveCount();
    step(true);
    EXPECT_EQ(store.SaveCount(), before + 1);
    EXPECT_EQ(LocalSave::LoadData_int("paid", 0), 1);
    // The save after the early return never ran, so a commit scope groups flushes but does not
    // undo or complete a half-finished step.
    EXPECT_FALSE(store.HasKey("recorded"));
}

} // namespace
