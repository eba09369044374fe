/*
 * Checks what ReadSvgHeader takes from the opening tag of an SVG text: its size and the optional
 * border, colour and raster scale. The size decides whether there is a header at all. The optional
 * values may be absent or unreadable without losing it. The size forms run as one parameterised
 * test, and the rest are single tests on short texts.
 */
#include "engine/res/SvgHeader.h"

#include <gtest/gtest.h>

#include <string>

using engine::ReadSvgHeader;

namespace {

// One size form and the numbers expected from it. The name becomes part of the test's name, so it
// must be unique and made of letters, digits or underscores.
struct HeaderCase {
    std::string name;
    std::string text;
    float width;
    float height;
};

class SvgSizes : public testing::TestWithParam<HeaderCase> {};

TEST_P(SvgSizes, TheSizeComesFromTheRootElement) {
    const auto header = ReadSvgHeader(GetParam().text);
    ASSERT_TRUE(header.has_value());
    EXPECT_FLOAT_EQ(header->width, GetParam().width);
    EXPECT_FLOAT_EQ(header->height, GetParam().height);
}

// The view box gives its third and fourth numbers, 300 by 200, and the 5 by 6 of the rect inside
// must not be taken. In the last case "data-width" contains "width" but its 9 is not the width.
INSTANTIATE_TEST_SUITE_P(
    SvgHeader, SvgSizes,
    testing::Values(
        HeaderCase{"WidthAndHeight", R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="80"></svg>)", 120,
                   80},
        HeaderCase{"PixelsInSingleQuotes", R"(<?xml version="1.0"?><svg height='8.5px' width='12px'/>)", 12, 8.5},
        HeaderCase{"ViewBoxAlone", R"(<svg viewBox="0 0 300 200"><rect width="5" height="6"/></svg>)", 300, 200},
        HeaderCase{"NotALookAlikeAttribute", R"(<svg data-width="9" width="40" height="30" />)", 40, 30}),
    [](const testing::TestParamInfo<HeaderCase>& info) { return info.param.name; });

TEST(SvgHeader, TheBorderIsFourNumbersLeftBottomRightTop) {
    // The root is not closed by an end tag here: the opening tag is enough.
    const auto header = ReadSvgHeader(R"(<svg width="200" height="80" data-border="30 12 28 10">)");
    ASSERT_TRUE(header && header->border);
    EXPECT_EQ(*header->border, (std::array<float, 4>{30, 12, 28, 10}));
    EXPECT_FALSE(header->borderUnreadable);

    const auto none = ReadSvgHeader(R"(<svg width="200" height="80">)");
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->border);
    EXPECT_FALSE(none->borderUnreadable);

    // Two numbers where four are needed leave the border empty but set borderUnreadable, which
    // lets a caller tell a bad border from one that was not given.
    const auto bad = ReadSvgHeader(R"(<svg width="200" height="80" data-border="30 12">)");
    ASSERT_TRUE(bad);
    EXPECT_FALSE(bad->border);
    EXPECT_TRUE(bad->borderUnreadable);
}

TEST(SvgHeader, TheMainColourAndTheRasterScaleAreReadWhenGiven) {
    const auto header = ReadSvgHeader(R"(<svg width="20" height="8" data-color="#62cf4f" data-raster="1.25">)");
    ASSERT_TRUE(header);
    EXPECT_EQ(header->color, "#62cf4f");
    EXPECT_FLOAT_EQ(header->raster, 1.25f);
    // A missing colour reads as an empty string, and a raster scale that is not a number reads as
    // 0.
    const auto plain = ReadSvgHeader(R"(<svg width="20" height="8" data-raster="big">)");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->color, "");
    EXPECT_FLOAT_EQ(plain->raster, 0.0f);
}

// In order: another root element, no height, a negative width, a tag without its closing bracket,
// and no text.
TEST(SvgHeader, TextWithoutASizedRootGivesNothing) {
    EXPECT_FALSE(ReadSvgHeader("<html><body/></html>"));
    EXPECT_FALSE(ReadSvgHeader(R"(<svg width="10">)"));
    EXPECT_FALSE(ReadSvgHeader(R"(<svg width="-4" height="4">)"));
    EXPECT_FALSE(ReadSvgHeader(R"(<svg width="4" height="4")"));
    EXPECT_FALSE(ReadSvgHeader(""));
}

} // namespace
