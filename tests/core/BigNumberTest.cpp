/*
 * Pins down BigNumber, an amount held as a mantissa `number` and a power of ten `level`: how it is
 * normalised, read from text, shown with units, calculated with and compared. Many tests run a
 * table of cases through ExpectValue, which compares mantissas exactly, so the rounding of the
 * normalising factors is part of the expected results. Sums are also checked bit for bit against
 * AlignedSum, a plain reference, with operands that Raw builds past the constructors' normalising.
 */
#include "core/BigNumber.h"

#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int32_t kMaxLevel = std::numeric_limits<int32_t>::max();
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// A value exactly as given, not normalised.
BigNumber Raw(double number, int32_t level) {
    BigNumber value;
    value.number = number;
    value.level = level;
    return value;
}

struct ValueCase {
    std::string name;
    BigNumber value;
    double number;
    int32_t level;
};

// The doubles are compared exactly, so a change in a mantissa's last bit fails. −0 passes as 0,
// and a NaN could never match.
void ExpectValue(const ValueCase& c) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.value.number, c.number);
    EXPECT_EQ(c.value.level, c.level);
}

// A plain amount is scaled once, by a float factor widened to double: 12345 × 1e-4f is
// 1.234499968813907, not 1.2345. So 100 lands just below 1 at level 2 and 99.99999999 just above
// 10 at level 1, and neither is scaled again. More exact factors would break these cases.
TEST(BigNumber, ConstructionNormalisesWithTheSinglePrecisionScaleFactors) {
    // A negative amount becomes zero and loses its level, while NaN and both infinities become
    // mantissa 1 and keep theirs. At either end of int32_t the level stays put though the mantissa
    // is still scaled: 50 at the top level becomes 5 at that same level.
    const std::vector<ValueCase> cases = {
        {"int 0", BigNumber(0), 0, 0},
        {"negative int", BigNumber(-7), 0, 0},
        {"int in range", BigNumber(7), 7, 0},
        {"3000", BigNumber(3000), 3.000000142492354, 3},
        {"12345", BigNumber(12345), 1.234499968813907, 4},
        {"100", BigNumber(100), 0.9999999776482582, 2},
        {"10000", BigNumber(10000), 0.9999999747378752, 4},
        {"no second pass", BigNumber(99.99999999), 10.000000148011612, 1},
        {"float", BigNumber(1.5f), 1.5, 0},
        {"double with power", BigNumber(5.0, 3), 5, 3},
        {"scaled with power", BigNumber(12.5, 3), 1.2500000186264515, 4},
        {"from 1e15 up by scientific text", BigNumber(1.5e16), 1.5, 16},
        {"huge double", BigNumber(1e300), 1, 300},
        {"scientific rounds to 15 digits", BigNumber(9.9999999999999999e20), 1, 21},
        {"below 1e-4 by scientific text", BigNumber(0.000015), 1.5, -5},
        {"zeros after the point", BigNumber(0.00123), 1.23, -3},
        {"a fraction from 0.1", BigNumber(0.25), 2.5, -1},
        {"negative double", BigNumber(-0.5), 0, 0},
        {"negative with power", BigNumber(-3.0, 40), 0, 0},
        {"not a number keeps its level", BigNumber(kNaN, 7), 1, 7},
        {"infinity", BigNumber(kInf), 1, 0},
        {"negative infinity", BigNumber(-kInf, 2), 1, 2},
        {"level saturates instead of wrapping", BigNumber(50.0, kMaxLevel), 5.000000074505806, kMaxLevel},
        {"level saturates downwards", BigNumber(0.5, std::numeric_limits<int32_t>::min()), 5,
         std::numeric_limits<int32_t>::min()},
    };
    for (const auto& c : cases)
        ExpectValue(c);
}

// update scales as the constructors do: 250 × 0.01f is 2.4999999441206455, and level 1 becomes 3.
// HandleNaN only swaps a NaN mantissa for 1, so 250 at level 1 comes out of it still unnormalised.
TEST(BigNumber, UpdateNormalisesInPlaceAndHandleNaNAloneKeepsTheRest) {
    BigNumber value = Raw(250, 1);
    value.update();
    ExpectValue({"update", value, 2.4999999441206455, 3});

    BigNumber nan = Raw(kNaN, 9);
    nan.HandleNaN();
    ExpectValue({"HandleNaN", nan, 1, 9});

    BigNumber big = Raw(250, 1);
    big.HandleNaN();
    ExpectValue({"HandleNaN leaves a finite mantissa", big, 250, 1});
}

// Each b is dropped first, so b1b.5bE2 reads as 1.5E2. A capital E splits the text before a small
// e does: 2e0E3 is mantissa 2e0 and exponent 3. With an E present, an unreadable part falls back
// by itself, the mantissa to 1 and the exponent to 0, so 4E99999999999 is 4 at level 0.
TEST(BigNumber, ReadsTableTexts) {
    const std::vector<ValueCase> cases = {
        {"empty", BigNumber(std::string()), 0, 0},
        {"decimal", BigNumber(std::string("12.5")), 1.2500000186264515, 1},
        {"E with plus", BigNumber(std::string("1.5E+20")), 1.5, 20},
        {"e with minus", BigNumber(std::string("3e-2")), 3, -2},
        {"E without mantissa", BigNumber(std::string("E7")), 1, 7},
        {"E without exponent", BigNumber(std::string("4E")), 4, 0},
        {"b removed", BigNumber(std::string("2b")), 2, 0},
        {"b removed everywhere", BigNumber(std::string("b1b.5bE2")), 1.5, 2},
        {"unsigned exponent", BigNumber(std::string("2E3")), 2, 3},
        {"second E ends the exponent", BigNumber(std::string("1E2E3")), 1, 2},
        {"E wins over e", BigNumber(std::string("2e0E3")), 2, 3},
        {"unreadable mantissa is 1", BigNumber(std::string("xE3")), 1, 3},
        {"unreadable exponent is 0", BigNumber(std::string("4Ex")), 4, 0},
        {"exponent beyond int is unreadable", BigNumber(std::string("4E99999999999")), 4, 0},
        {"surrounding spaces", BigNumber(std::string(" 7 ")), 7, 0},
        {"negative amount", BigNumber(std::string("-5")), 0, 0},
    };
    for (const auto& c : cases)
        ExpectValue(c);
}

// Without an exponent, unreadable text means 0, not the mantissa 1 that xE3 gets. The reader is
// stricter than strtod, which would accept inf, nan and 0x10 and stop quietly at the comma in 1,5.
// In bbb nothing is left once the letters are dropped, and that is logged too.
TEST(BigNumber, UnreadableTableTextIsZeroAndLogged) {
    for (const std::string text : {"abc", "1,5", "1.2.3", "inf", "nan", "bbb", "0x10", "1 000"}) {
        SCOPED_TRACE(text);
        // A new capture for each text, so the count of one line is per text.
        engine::LogCapture log;
        ExpectValue({text, BigNumber(text), 0, 0});
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains(text));
    }
}

struct TextCase {
    BigNumber value;
    std::string shown;
};

// Below level 4 the amount shows as a whole number. Above that the mantissa is multiplied by ten
// for each level past the unit's lowest: 1.5 at level 17 is two above aa (15), hence 150.000aa. 万
// and 亿 span four levels, 兆 and the letter units three. 12345 shows 1.234 because its stored
// mantissa is just under 1.2345.
TEST(BigNumber, ShowsWholeNumbersThenChineseWordsThenLetterUnits) {
    const std::vector<TextCase> cases = {
        {BigNumber::Zero, "0"},
        {BigNumber(7), "7"},
        {BigNumber(3000), "3000"},
        {BigNumber(100), "100"},
        {BigNumber(9999), "9999"},
        {BigNumber(0.25), "0"},
        {BigNumber(12345), "1.234万"},
        {BigNumber(10000), "1.000万"},
        {BigNumber(1.0, 7), "1000.000万"},
        {BigNumber(1.0, 8), "1.000亿"},
        {BigNumber(1.5, 11), "1500.000亿"},
        {BigNumber(1.0, 12), "1.000兆"},
        {BigNumber(1.0, 14), "100.000兆"},
        {BigNumber(1.0, 15), "1.000aa"},
        {BigNumber(1.5, 17), "150.000aa"},
        {BigNumber(1.0, 18), "1.000bb"},
        {BigNumber(1.0, 90), "1.000zz"},
        {BigNumber(1.0, 93), "1.000AA"},
        {BigNumber(1.0, 170), "100.000ZZ"},
        {BigNumber(1.0, 171), "1.000aaa"},
        {BigNumber(1.0, 249), "1.000AAA"},
        {BigNumber(1.0, 326), "100.000ZZZ"},
        {BigNumber(1.0, 327), "1.000$aa"},
        {BigNumber(1.0, 405), "1.000$AA"},
        {BigNumber(1.0, 483), "1.000$$a"},
        {BigNumber(1.0, 2199), "1.000$@a"},
        {BigNumber(1.0, 6879), "1.000$$$a"},
        {BigNumber(1.0, 7815), "1.000$$@a"},
        {BigNumber(1.0, 12495), "1.000$@@a"},
        {BigNumber(1.0, 17172), "1.000*%%Z"},
        {BigNumber(1.0, 17175), "1.000∞a"},
        {BigNumber(1.0, 17253), "1.000∞A"},
        {BigNumber(2.5, kMaxLevel), "25.000∞L"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value.ToString(), c.shown) << "level " << c.value.level;
}

// An amount that rounds up to the top of its unit reads in the next unit, so a balance a hair below a boundary
// (a purchase's leftovers, a float scale factor) reads as the boundary itself does.
TEST(BigNumber, AnAmountRoundingUpToItsUnitsTopReadsInTheNextUnit) {
    // The fields are set by hand to keep the mantissa above 10; the constructor would scale it
    // down and move it to level 15.
    BigNumber hairAboveTen;
    hairAboveTen.number = 10.0000001;
    hairAboveTen.level = 14;
    // What counts is the top of the unit, not a carry into another digit: 9.9999999 at level 12
    // rounds to 10.000 and stays in 兆, which runs up to 1000, while the same mantissa at level 11
    // rounds to 10000.000亿 and so becomes 1.000兆.
    const std::vector<TextCase> cases = {
        {BigNumber(9999.6), "1.000万"},
        {BigNumber(9.9999999, 7), "1.000亿"},
        {BigNumber(9.9999999, 11), "1.000兆"},
        {BigNumber(1.0, 12), "1.000兆"},
        {BigNumber(9.9994, 12), "9.999兆"},
        {BigNumber(9.9999999, 12), "10.000兆"},
        {BigNumber(9.9999999, 13), "100.000兆"},
        {BigNumber(1e15 - 5000.0), "1.000aa"},
        {BigNumber(1e15), "1.000aa"},
        {hairAboveTen, "1.000aa"},
        {BigNumber(9.999, 14), "999.900兆"},
        {BigNumber(9.9999999, 16), "100.000aa"},
        {BigNumber(9.9999999, 17), "1.000bb"},
        {BigNumber(1.0, 18), "1.000bb"},
        {BigNumber(9.9999999, 170), "1.000aaa"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value.ToString(), c.shown) << c.value.number << " level " << c.value.level;
    EXPECT_EQ(BigNumber(1e15 - 5000.0).ToStringEx("f0"), "1aa");
    // The rounding is judged in the caller's format: with one decimal 9999.6 stays below 10000 and
    // keeps its plain form, though ToString moves it to 万.
    EXPECT_EQ(BigNumber(9999.6).ToStringEx("f1"), "9999.6");
}

// The format applies to amounts without a unit as well, so 125 gains decimals that ToString would
// not show. f and F act alike, and F without digits gives two decimals.
TEST(BigNumber, ToStringExUsesTheCallersFormatForBothKinds) {
    EXPECT_EQ(BigNumber(12345).ToStringEx("f1"), "1.2万");
    EXPECT_EQ(BigNumber(1.5, 17).ToStringEx("f0"), "150aa");
    EXPECT_EQ(BigNumber(1.25, 2).ToStringEx("f1"), "125.0");
    EXPECT_EQ(BigNumber(1.25, 2).ToStringEx("F2"), "125.00");
    EXPECT_EQ(BigNumber(1.0, 4).ToStringEx("F"), "1.00万");
}

// An unsupported format does not fail the call: the text is what ToString gives, with one log
// line. The empty format and a three-digit count are among those refused.
TEST(BigNumber, UnsupportedFormatShowsTheStandardTextAndLogs) {
    for (const std::string format : {"", "N2", "fx", "f123", "f-1"}) {
        SCOPED_TRACE(format);
        engine::LogCapture log;
        EXPECT_EQ(BigNumber(12345).ToStringEx(format), "1.234万");
        EXPECT_EQ(log.Lines().size(), 1u);
    }
}

class BigNumberTranslated : public ::testing::Test {
protected:
    BigNumberTranslated() {
        BigNumber::SetUnitTranslator([](const std::string& word) { return "<" + word + ">"; });
    }
    // The translator is shared by all BigNumbers, so one left set would change the unit texts in
    // tests that run later.
    ~BigNumberTranslated() override { BigNumber::SetUnitTranslator(nullptr); }
};

// Level 3 has no unit and aa is a letter unit, so both must come back without the brackets that
// mark a translated word.
TEST_F(BigNumberTranslated, OnlyTheChineseWordsPassThroughTheTranslator) {
    const std::vector<std::pair<int32_t, std::string>> cases = {
        {3, ""}, {4, "<万>"}, {7, "<万>"}, {8, "<亿>"}, {11, "<亿>"}, {12, "<兆>"}, {14, "<兆>"}, {15, "aa"},
    };
    for (const auto& [level, unit] : cases)
        EXPECT_EQ(BigNumber(1.0, level).GetPowString(), unit) << level;
    EXPECT_EQ(BigNumber(1.0, 8).ToString(), "1.000<亿>");
}

// Reading knows more words than showing uses: 十, 百 and 千 give levels 1 to 3, where amounts are
// shown without a unit, and the traditional forms equal the simplified ones. ab and azz read as aa
// and aaa, so the letters need not repeat.
TEST(BigNumber, UnitWordsNameTheLowestLevelShowingThem) {
    const std::vector<std::pair<std::string, int32_t>> cases = {
        {"", 0},       {"个", 0},      {"個", 0},      {"十", 1},       {"百", 2},       {"千", 3},    {"万", 4},
        {"萬", 4},     {"亿", 8},      {"億", 8},      {"兆", 12},      {"aa", 15},      {"zz", 90},   {"AA", 93},
        {"ZZ", 168},   {"aaa", 171},   {"AAA", 249},   {"ZZZ", 324},    {"$aa", 327},    {"$AA", 405}, {"$$a", 483},
        {"$@a", 2199}, {"$$$a", 6879}, {"$$@a", 7815}, {"$@@a", 12495}, {"*%%Z", 17172}, {"ab", 15},   {"azz", 171},
    };
    for (const auto& [word, level] : cases)
        EXPECT_EQ(BigNumber(1.0, word).level, level) << word;
    const BigNumber nine(9, "AAA");
    EXPECT_EQ(nine.number, 9);
    EXPECT_EQ(nine.level, 249);
}

// A wrong word costs the unit, not the amount: 2 stays 2 at level 0. ∞a is among them although it
// is shown from level 17175, so units from there up do not read back.
TEST(BigNumber, WrongUnitWordLogsAndMeansLevelZero) {
    for (const std::string word : {"a", "1x", "$", "$$$", "$1a", "a$b", "∞a"}) {
        SCOPED_TRACE(word);
        engine::LogCapture log;
        const BigNumber value(2.0, word);
        EXPECT_EQ(value.level, 0);
        EXPECT_EQ(value.number, 2);
        EXPECT_TRUE(log.Contains("生成BigNumber时传入了不正确的单位字符：" + word));
    }
}

// Walks the letter units from aa at level 15 to *%%Z at 17172, the last before the ∞ units, which
// cannot be read back.
TEST(BigNumber, EveryLetterUnitReadsBackAsTheLevelThatShowsIt) {
    std::set<std::string> seen;
    for (int block = 0; block < 220; ++block) {
        for (int letter = 0; letter < 26; ++letter) {
            // Each unit covers three levels and each block 26 letters; the 5 skips levels 0 to 14.
            // Block 1, letter 0 gives 3 × 31 = 93, which is AA.
            const int32_t lowest = 3 * (26 * block + letter + 5);
            const std::string unit = BigNumber(1.0, lowest).GetPowString();
            // A unit shown for two level ranges could not be read back to a single level.
            EXPECT_TRUE(seen.insert(unit).second) << "unit " << unit << " shown twice";
            for (int32_t level = lowest; level < lowest + 3; ++level)
                ASSERT_EQ(BigNumber(1.0, level).GetPowString(), unit) << level;
            ASSERT_EQ(BigNumber(1.0, unit).level, lowest) << unit;
        }
    }
    EXPECT_EQ(seen.size(), 220u * 26u);
}

// A subtraction that would go below zero gives zero. For unequal levels the lower operand is
// scaled to the higher: 5 at level 3 minus 5 at level 2 is 5 − 0.5 = 4.5 at level 3. Results go
// through the float factors too, so 5 × 4 = 20 becomes 20 × 0.1f = 2.0000000298023224, one level
// up.
TEST(BigNumber, ArithmeticFollowsTheLevelRules) {
    const BigNumber a(1.234, 56);
    const std::vector<ValueCase> cases = {
        {"7 - 5", BigNumber(7) - BigNumber(5), 2, 0},
        {"5 - 7", BigNumber(5) - BigNumber(7), 0, 0},
        {"a - a", a - a, 0, 0},
        {"smaller level", BigNumber(5.0, 3) - BigNumber(5.0, 2), 4.5, 3},
        {"subtrahend above", BigNumber(9.0, 2) - BigNumber(1.0, 3), 0, 0},
        {"huge gap", BigNumber(1.0, 400) - BigNumber(1), 1, 400},
        {"minus a double", BigNumber(7) - 5.0, 2, 0},
        {"a fraction minus zero", BigNumber(0.5) - BigNumber::Zero, 5, -1},
        {"equal levels add", BigNumber(5.0, 3) + BigNumber(6.0, 3), 1.1000000163912773, 4},
        {"aligned to the larger level", BigNumber(1.0, 3) + BigNumber(5.0, 2), 1.5, 3},
        {"either order", BigNumber(5.0, 2) + BigNumber(1.0, 3), 1.5, 3},
        {"1e300 + 1", BigNumber(1e300) + BigNumber(1), 1, 300},
        {"no overflow from a gap", BigNumber(1) + BigNumber(1.0, 400), 1, 400},
        {"plus a double", BigNumber(1) + 0.5, 1.5, 0},
        {"zero plus a tiny amount", BigNumber::Zero + BigNumber(5.0, -400), 5, -400},
        {"mantissas multiplied", BigNumber(2.0, 3) * BigNumber(3.0, 4), 6, 7},
        {"product renormalised", BigNumber(5.0, 3) * BigNumber(4.0, 2), 2.0000000298023224, 6},
        {"times a double", BigNumber(5.0, 3) * 4.0, 2.0000000298023224, 4},
        {"times a negative", BigNumber(5.0, 3) * -1.0, 0, 0},
        {"times not a number", BigNumber(5.0, 3) * kNaN, 1, 3},
        {"times zero", a * BigNumber::Zero, 0, 0},
        {"levels saturate", BigNumber(5.0, kMaxLevel) * BigNumber(5.0, kMaxLevel), 2.5000000372529030, kMaxLevel},
        {"divided", BigNumber(6.0, 7) / BigNumber(3.0, 4), 2, 3},
        {"divided by a double", BigNumber(1) / 4.0, 2.5, -1},
        {"divided by not a number", BigNumber(5.0, 3) / kNaN, 1, 3},
    };
    for (const auto& c : cases)
        ExpectValue(c);
}

// The sum as plainly written: the lower operand scaled by the power of ten of the level gap, added to the higher.
BigNumber AlignedSum(const BigNumber& a, const BigNumber& b) {
    // At equal levels `a` counts as the higher one, so swapping the operands swaps the roles.
    const BigNumber& high = b.level > a.level ? b : a;
    const BigNumber& low = b.level > a.level ? a : b;
    // A zero must not impose its level: 0 at level 0 plus 5 at level −400 would scale the 5 by
    // 10^−400, which is 0 in a double, and lose it.
    if (high.number == 0) return BigNumber(low.number, low.level);
    // Taken in 64 bits, since the gap between the lowest and highest int32_t levels does not fit
    // in 32.
    const double gap = static_cast<double>(int64_t{high.level} - low.level);
    return BigNumber(high.number + low.number * std::pow(10.0, -gap), high.level);
}

// Comparing bits tells −0 from 0 and lets a NaN equal itself, neither of which == on doubles does.
void ExpectSameBits(const BigNumber& actual, const BigNumber& expected) {
    EXPECT_EQ(std::bit_cast<uint64_t>(actual.number), std::bit_cast<uint64_t>(expected.number))
        << actual.number << " vs " << expected.number;
    EXPECT_EQ(actual.level, expected.level);
}

// Mostly normalised amounts, with every kind of raw mantissa and level mixed in.
class OperandSource {
public:
    BigNumber Next(int32_t nearLevel) { return Raw(Mantissa(), Level(nearLevel)); }

private:
    double Mantissa() {
        const double unit = std::uniform_real_distribution<double>(0, 1)(random);
        // Ten of the sixteen draws are special: zeros of both signs, NaN, infinities, negative,
        // huge, tiny, subnormal and unnormalised mantissas. The other six are normalised.
        switch (Pick(16)) {
        case 0:
            return 0.0;
        case 1:
            return -0.0;
        case 2:
            return kNaN;
        case 3:
            return Pick(2) == 0 ? kInf : -kInf;
        case 4:
            return -9 * unit;
        case 5:
            return 1e300 * unit;
        case 6:
            return 1e-300 * unit;
        case 7:
            return std::numeric_limits<double>::denorm_min() * static_cast<double>(Pick(1000));
        case 8:
            return 10 + 90 * unit;
        case 9:
            return unit;
        default:
            // 1 + 9 × unit can round up to 10, which is no longer normalised, so it is held to the
            // largest double below 10.
            return std::min(1 + 9 * unit, std::nextafter(10.0, 0.0));
        }
    }
    int32_t Level(int32_t nearLevel) {
        switch (Pick(8)) {
        case 0:
            // The three topmost levels, and below the three lowest, exercise saturation when the
            // sum is normalised.
            return kMaxLevel - static_cast<int32_t>(Pick(3));
        case 1:
            return std::numeric_limits<int32_t>::min() + static_cast<int32_t>(Pick(3));
        case 2:
        case 3:
            // Within 20 levels of the other operand, so that both tend to matter in the sum. The
            // addition is done in 64 bits because nearLevel may be at the end of int32_t; the
            // clamp then brings the result back to ±400.
            return std::clamp(int64_t{nearLevel} + static_cast<int64_t>(Pick(41)) - 20, int64_t{-400}, int64_t{400});
        default:
            return static_cast<int32_t>(Pick(801)) - 400;
        }
    }
    // The distribution includes both bounds, hence n − 1; n must be at least 1, as 0 would wrap
    // round to the full range.
    uint64_t Pick(uint64_t n) { return std::uniform_int_distribution<uint64_t>(0, n - 1)(random); }

    // A fixed seed makes a failure repeatable. The standard leaves the distributions' algorithms
    // open, so another library may draw other operands.
    std::mt19937_64 random{20261218};
};

TEST(BigNumber, SumMatchesThePlainlyAlignedSumBitForBit) {
    OperandSource source;
    for (int i = 0; i < 200000; ++i) {
        const BigNumber a = source.Next(0);
        // Drawn near the level of `a`; two independent levels would often lie so far apart that
        // the lower operand vanishes.
        const BigNumber b = source.Next(a.level);
        SCOPED_TRACE(testing::Message() << a.number << "e" << a.level << " + " << b.number << "e" << b.level);
        ExpectSameBits(a + b, AlignedSum(a, b));
        ExpectSameBits(b + a, AlignedSum(b, a));
        // Stops at the first failing pair, whose operands the trace shows, instead of reporting up
        // to 200000 of them.
        if (HasFailure()) return;
    }
}

TEST(BigNumber, SumScalesTheLowerOperandByTheExactPowerOfEveryGap) {
    // Lower mantissas as large as the gap make the last bit of the power of ten show in some of the sums.
    for (int32_t gap = 0; gap <= 330; ++gap) {
        SCOPED_TRACE(gap);
        const BigNumber high = Raw(1.0, gap);
        for (int step = 0; step < 32; ++step) {
            // The mantissa undoes the gap, so the scaled operand is between 1 and 2, as large as
            // `high`: at gap 2 it runs from 100 to 196.875. The cap at 307 keeps it finite, since
            // 1.97 × 10^308 overflows a double. Gaps up to 330 also cover powers that are
            // subnormal or 0.
            const BigNumber low = Raw((1 + step / 32.0) * std::pow(10.0, std::min(gap, 307)), 0);
            ExpectSameBits(high + low, AlignedSum(high, low));
        }
    }
}

// Had the result been normalised, 25 at level 0 would come back as about 2.5 at level 1, so the
// untouched 25 shows that the dividend itself is returned. This holds for a BigNumber with a NaN
// mantissa; a NaN passed as a double gives mantissa 1 instead, as the arithmetic cases have it.
TEST(BigNumber, DivisionByZeroOrANonNumberGivesTheDividendUnchanged) {
    const BigNumber dividend = Raw(25, 0); // deliberately not normalised
    const std::vector<ValueCase> cases = {
        {"double zero", dividend / 0.0, 25, 0},
        {"Zero", dividend / BigNumber::Zero, 25, 0},
        {"zero mantissa at a level", dividend / Raw(0, 5), 25, 0},
        {"not a number", dividend / Raw(kNaN, 1), 25, 0},
        {"infinite", dividend / Raw(kInf, 1), 25, 0},
    };
    for (const auto& c : cases)
        ExpectValue(c);
}

struct OrderCase {
    std::string name;
    BigNumber a;
    BigNumber b;
    int order; // -1: a < b, 0: equal, 1: a > b
};

// Zero needs a rule of its own: it sits at level 0, while 0.5 is 5 at level −1, so levels alone
// would put zero above it. 50 + 50 comes out just above 1 at level 2 and BigNumber(100) just
// below, so amounts reached by different routes may differ under ==.
TEST(BigNumber, ComparesLevelsFirstAndZeroBelowEveryPositiveValue) {
    const std::vector<OrderCase> cases = {
        {"zero below a fraction", BigNumber::Zero, BigNumber(0.5), -1},
        {"zero below a tiny amount", BigNumber::Zero, BigNumber(1.0, -300), -1},
        {"zero below one", BigNumber::Zero, BigNumber(1), -1},
        {"zeros equal", BigNumber::Zero, BigNumber(0), 0},
        {"a zero mantissa at another level is zero", Raw(0, 3), BigNumber::Zero, 0},
        {"higher level wins", BigNumber(1.0, 3), BigNumber(9.0, 2), 1},
        {"level before mantissa", BigNumber(100), BigNumber(99.0), 1},
        {"mantissa at equal levels", BigNumber(2.0, 3), BigNumber(1.0, 3), 1},
        {"equal", BigNumber(1.5, 3), BigNumber(1.5, 3), 0},
        {"routes differ by rounding", BigNumber(50) + BigNumber(50), BigNumber(100), 1},
        {"fractions", BigNumber(0.25), BigNumber(0.5), -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All six operators are checked against one expected order, so that they cannot disagree
        // with each other.
        EXPECT_EQ(c.a < c.b, c.order < 0);
        EXPECT_EQ(c.a > c.b, c.order > 0);
        EXPECT_EQ(c.a <= c.b, c.order <= 0);
        EXPECT_EQ(c.a >= c.b, c.order >= 0);
        EXPECT_EQ(c.a == c.b, c.order == 0);
        EXPECT_EQ(c.a != c.b, c.order != 0);
        // The operands swapped, so that < is tried from both sides.
        EXPECT_EQ(c.b<c.a, c.order> 0);
    }
}

} // namespace
