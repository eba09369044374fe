/*
 * Checks conversion from text to numbers and back against tables of inputs and exact results.
 * Parsing gives an optional, so refused text compares equal to nullopt rather than to some number.
 * Formatted text is compared whole, so missing or extra zeros fail too.
 */
#include "core/NumberText.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

TEST(NumberText, ReadsDoublesWithAPointAndNothingElse) {
    // Outer spaces and tabs, a leading plus and a missing digit on one side of the point are
    // accepted. A comma, an inner space, a hexadecimal prefix, a named value and 1e999, which is
    // beyond the range of a double, are not.
    const std::vector<std::pair<std::string, std::optional<double>>> cases = {
        {"1.5", 1.5},
        {" 1.5\t", 1.5},
        {"+2", 2.0},
        {"-0.25", -0.25},
        {".5", 0.5},
        {"5.", 5.0},
        {"1e3", 1000.0},
        {"1E-2", 0.01},
        {"1,5", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"1.5x", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"0x10", std::nullopt},
        {"1e999", std::nullopt},
        {"+-1", std::nullopt},
        {"1 000", std::nullopt},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(NumberText::ParseDouble(text), value) << '"' << text << '"';
}

TEST(NumberText, ReadsIntegersToTheEdgesOfTheirRange) {
    EXPECT_EQ(NumberText::ParseInt32("2147483647"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(NumberText::ParseInt32("-2147483648"), std::numeric_limits<int32_t>::min());
    // One past the edge must be refused, not wrapped or clamped.
    EXPECT_EQ(NumberText::ParseInt32("2147483648"), std::nullopt);
    EXPECT_EQ(NumberText::ParseInt32("-2147483649"), std::nullopt);
    EXPECT_EQ(NumberText::ParseInt64("-9223372036854775808"), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(NumberText::ParseInt64("9223372036854775808"), std::nullopt);
    EXPECT_EQ(NumberText::ParseInt32(" +12 "), 12);
    // 1.0 and 1e3 are whole in value, yet they are not integer text.
    for (const std::string text : {"", "1.0", "1e3", "12x", "- 1", ".5"})
        EXPECT_EQ(NumberText::ParseInt32(text), std::nullopt) << '"' << text << '"';
}

TEST(NumberText, FixedRoundsToNearestOnBothConversionPaths) {
    struct Case {
        double value;
        int decimals;
        std::string text;
    };
    // 0.5 at 0 decimals gives 1, so this tie goes away from zero, not to the even 0. 12.05 is
    // stored slightly above its decimal form, so 12.1 is the nearest. 1e16 + 2 times 1000 exceeds
    // the int64_t limit of about 9.22e18, yet its digits must stay exact.
    const std::vector<Case> cases = {
        {1.2344999688, 3, "1.234"},
        {1.2345000001, 3, "1.235"},
        {9.9996, 3, "10.000"},
        {0.5, 0, "1"},
        {0.25, 0, "0"},
        {3000.0000001, 0, "3000"},
        {12.05, 1, "12.1"},
        {0.001, 3, "0.001"},
        {-1.5, 1, "-1.5"},
        {1180591620717411303424.0, 0, "1180591620717411303424"},
        {1e16 + 2, 3, "10000000000000002.000"},
        {0.5, 12, "0.500000000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberText::Fixed(c.value, c.decimals), c.text) << c.value;
}

TEST(NumberText, SignificantIsPlainWithoutTrailingZeros) {
    // At 15 digits 123456789012345678 keeps 123456789012345, rounds up on the 6 that follows and
    // fills with zeros. 9.9999999999999991 carries into a new digit and gives 10.
    const std::vector<std::pair<double, std::string>> cases = {
        {3.0, "3"},
        {1.5, "1.5"},
        {0.0, "0"},
        {3.000000142492354, "3.00000014249235"},
        {9.9999999999999991, "10"},
        {1.5e20, "150000000000000000000"},
        {1.25e-7, "0.000000125"},
        {-2.5, "-2.5"},
        {123456789012345678.0, "123456789012346000"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(NumberText::Significant(value, 15), text) << value;
}

} // namespace
