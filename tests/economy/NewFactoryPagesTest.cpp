/*
 * Drives the pages that follow a factory unlock, and the game-over page, through the economy
 * fixture's page manager. A test opens a page by name, lets one frame pass, calls the click
 * handlers directly and reads back texts, positions and the recorded page requests. The current
 * factory has to be set before the new-factory page opens, since the page's content and what
 * follows it depend on that factory.
 */
#include "economy/PageFactoryPass.h"
#include "economy/PageGameOverTip.h"
#include "economy/PageNewFactoryContent.h"
#include "economy/PageNewFunction.h"

#include "core/GlobalData.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/economy/EconomyFixture.h"
#include "tests/support/GameUi.h"
#include "ui/pages/PageConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class NewFactoryPages : public testing::Test {
protected:
    // Returns null when the shown page is not of the requested type. The single frame lets the
    // page start before a test looks at it.
    template <class Page> Page* Open(std::string_view name, PageArgs args = {}) {
        auto* page = dynamic_cast<Page*>(economy.pages->ShowPage_noPool(name, std::move(args)));
        economy.game.world.RunFrames(1);
        return page;
    }
    PageNewFunction* Function() {
        return dynamic_cast<PageNewFunction*>(economy.pages->GetPage_name(PageConfig::PageNewFunction));
    }

    EconomyFixture economy;
};

TEST_F(NewFactoryPages, AfterEachUnlockTheRightExplainerAndTheRatingPageOnceFollow) {
    struct Case {
        int factory;
        bool ratedBefore;
        int topic; // 0: no explainer
        bool rating;
    };
    // Factory 4 appears twice to separate the two rules: its explainer, topic 3, comes either way,
    // while the rating page comes just when the flag was clear. Factory 2 asks for no rating even
    // with a clear flag.
    const Case cases[] = {{2, false, 1, false}, {3, false, 2, true}, {4, true, 3, false},
                          {4, false, 3, true},  {5, false, 0, true}, {6, true, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.factory);
        economy.Scene().SetCurFactoryID(c.factory);
        // The rounds share one game and an earlier round may have left the flag set, so it is
        // written in both directions.
        GlobalData::SetIsShowFiveStar(c.ratedBefore);
        // Requests are recorded across rounds; without this the count below would include a rating
        // page from an earlier factory.
        ForgetPageRequests();
        auto* page = Open<PageNewFactoryContent>(PageConfig::PageNewFactoryContent);
        ASSERT_NE(page, nullptr);
        page->OnClick_OK();
        if (c.topic != 0) {
            PageNewFunction* explainer = Function();
            ASSERT_NE(explainer, nullptr);
            EXPECT_FALSE(explainer->IsClose);
            EXPECT_EQ(GetPageArg<int>(explainer->GetCurArgs(), 0, "test"), c.topic);
            // Topic 1 has two screens: the first click turns to the second text and relabels the
            // button, and the page closes on the next click. The other topics close on their first
            // click, so the click after this block ends both kinds.
            if (c.topic == 1) {
                EXPECT_EQ(explainer->text_info->GetText(), PageNewFunction::s2);
                EXPECT_EQ(explainer->text_btn->GetText(), "下一页");
                explainer->OnClick();
                EXPECT_EQ(explainer->text_info->GetText(), PageNewFunction::s3);
                EXPECT_EQ(explainer->text_btn->GetText(), "确定");
                EXPECT_FALSE(explainer->IsClose);
            }
            explainer->OnClick();
            EXPECT_TRUE(explainer->IsClose);
        }
        const auto names = PageRequestNames();
        EXPECT_EQ(std::ranges::count(names, PageConfig::PageFiveStar), c.rating ? 1 : 0);
        // The flag ends up set if it was set before or if the rating page was requested now; for
        // factory 2 it stays clear.
        EXPECT_EQ(GlobalData::IsShowFiveStar(), c.ratedBefore || c.rating);
    }
}

TEST_F(NewFactoryPages, TheProductsOfTheNewFactoryLandOneAfterAnother) {
    economy.Scene().SetCurFactoryID(1);
    auto* page = Open<PageNewFactoryContent>(PageConfig::PageNewFactoryContent);
    ASSERT_EQ(page->img_products.size(), 3u);
    // Reads the position afresh at each call; i counts from 0, while the slots in the notes below
    // count from 1.
    const auto y = [page](std::size_t i) {
        return engine::RectTransform::Of(page->img_products[i]->GetGameObject())->AnchoredPosition().y;
    };
    EXPECT_EQ(y(0), PageNewFactoryContent::DropHeight);
    // The steps add up to 0.75, 0.82, 1.02 and 1.32 seconds, so the first check comes before any
    // landing and the later ones just after a landing, with the next product still in the air.
    economy.game.world.Step(0.75, 100);
    EXPECT_GT(y(0), 0.0f);
    economy.game.world.Step(0.07, 100); // slot 1 lands at 0.8 s
    EXPECT_EQ(y(0), 0.0f);
    EXPECT_GT(y(1), 0.0f);
    economy.game.world.Step(0.2, 100); // slot 2 at 1.0 s
    EXPECT_EQ(y(1), 0.0f);
    EXPECT_GT(y(2), 0.0f);
    economy.game.world.Step(0.3, 100); // slot 3 at 1.3 s
    EXPECT_EQ(y(2), 0.0f);
    EXPECT_EQ(page->text_products[1]->GetText(), "p12a");
}

TEST_F(NewFactoryPages, TheGameOverPageOpensOnlyAWebAddress) {
    auto* page = Open<PageGameOverTip>(PageConfig::PageGameOverTip);
    ASSERT_NE(page, nullptr);
    std::vector<std::string> opened;
    // Replaces the opener with a recorder, so no browser starts and a call would leave a trace in
    // the list.
    page->openUrl = [&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    page->OnClick_otherGame(); // no address is set
    EXPECT_TRUE(opened.empty());
}

} // namespace
