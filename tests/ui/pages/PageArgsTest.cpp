/*
 * Checks the two ways a page reads its arguments: by index with GetPageArg, and all at once into a
 * struct that ArgsFrom fills by position. A LogCapture is open around the reads, so a bad argument
 * shows twice: in the empty or default value that comes back, and in a log line with the page and
 * the index.
 */
#include "ui/pages/PageArgs.h"

#include "engine/platform/Log.h"
#include "ui/pages/NamedPageArgs.h"
#include "ui/pages/PageConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(PageArgs, AMissingOrMistypedArgumentIsLoggedAndReadsAsAbsent) {
    const PageArgs args{BigNumber(5), 300};
    engine::LogCapture log;

    EXPECT_EQ(GetPageArg<BigNumber>(args, 0, PageConfig::PageOfflineProfit), BigNumber(5));
    EXPECT_EQ(GetPageArg<int>(args, 1, PageConfig::PageOfflineProfit), 300);
    // Good reads log nothing, so the two problems counted below can come only from the two failing
    // reads.
    EXPECT_TRUE(log.Problems().empty());

    EXPECT_FALSE(GetPageArg<int>(args, 0, PageConfig::PageOfflineProfit));
    EXPECT_FALSE(GetPageArg<std::string>(args, 2, PageConfig::PageOfflineProfit));
    ASSERT_EQ(log.Problems().size(), 2u);
    EXPECT_TRUE(log.Contains("PageOfflineProfit: argument 0 is of another kind"));
    EXPECT_TRUE(log.Contains("PageOfflineProfit: argument 2 is missing"));
}

struct SampleArgs {
    static constexpr std::string_view Page = PageConfig::PageOfflineProfit;
    BigNumber income;
    // The defaults -1 and "none" differ from the values the cases send, so a field left alone can
    // be told from one that was read.
    int seconds = -1;
    std::string name = "none";
    // This order is the argument order: income is 0, seconds 1 and name 2. Changing it changes the
    // indexes in the expected messages.
    static constexpr auto Fields() { return std::tuple{&SampleArgs::income, &SampleArgs::seconds, &SampleArgs::name}; }
};

TEST(NamedPageArgs, FieldsTravelInTheirOrderAndAMissingOrMistypedOneIsLoggedOnceAndKeepsItsDefault) {
    struct Case {
        const char* name;
        PageArgs sent;
        BigNumber income;
        int seconds;
        std::string text;
        std::vector<std::string> problems;
    };
    const Case cases[] = {
        {"round trip", ToPageArgs(SampleArgs{BigNumber(5), 300, "shop"}), BigNumber(5), 300, "shop", {}},
        {"the last two missing",
         {BigNumber(5)},
         BigNumber(5),
         -1,
         "none",
         {"PageOfflineProfit: argument 1 is missing", "PageOfflineProfit: argument 2 is missing"}},
        {"one of another kind",
         {BigNumber(5), std::string("300"), std::string("shop")},
         BigNumber(5),
         -1,
         "shop",
         {"PageOfflineProfit: argument 1 is of another kind"}},
        {"more than the page reads", {BigNumber(5), 300, std::string("shop"), true}, BigNumber(5), 300, "shop", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        const SampleArgs read = ArgsFrom<SampleArgs>(c.sent);
        EXPECT_EQ(read.income, c.income);
        EXPECT_EQ(read.seconds, c.seconds);
        EXPECT_EQ(read.name, c.text);
        // The count catches surplus log lines, which Contains would miss. The fourth argument of
        // the last case has no field and must log nothing.
        EXPECT_EQ(log.Problems().size(), c.problems.size());
        for (const std::string& problem : c.problems)
            EXPECT_TRUE(log.Contains(problem)) << problem;
    }
}

} // namespace
