#include "ui/pages/PageArgs.h"

#include "engine/platform/Log.h"
#include "ui/pages/PageConfig.h"

#include <gtest/gtest.h>

namespace {

TEST(PageArgs, AMissingOrMistypedArgumentIsLoggedAndReadsAsAbsent) {
    const PageArgs args{BigNumber(5), 300};
    engine::LogCapture log;

    EXPECT_EQ(GetPageArg<BigNumber>(args, 0, PageConfig::PageOfflineProfit), BigNumber(5));
    EXPECT_EQ(GetPageArg<int>(args, 1, PageConfig::PageOfflineProfit), 300);
    EXPECT_TRUE(log.Problems().empty());

    EXPECT_FALSE(GetPageArg<int>(args, 0, PageConfig::PageOfflineProfit));
    EXPECT_FALSE(GetPageArg<std::string>(args, 2, PageConfig::PageOfflineProfit));
    ASSERT_EQ(log.Problems().size(), 2u);
    EXPECT_TRUE(log.Contains("PageOfflineProfit: argument 0 is of another kind"));
    EXPECT_TRUE(log.Contains("PageOfflineProfit: argument 2 is missing"));
}

} // namespace
