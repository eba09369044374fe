/*
 * Checks how the happiness panel of the main page answers changes of the scene's happiness value:
 * what it draws, which pages it asks for and when its stage details close. The fixture loads the
 * seven-stage table, switches the panel on and forgets the page requests made so far. The tests
 * then call SetHappy and read the panel's fields or count the recorded requests, so earlier
 * requests are cleared before a step that is counted.
 */
#include "ui/pages/Panel_happy.h"

#include "core/GlobalData.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "floor/ReputationTable.h"
#include "tests/economy/EconomyFixture.h"
#include "tests/support/GameUi.h"
#include "tests/ui/pages/ReputationStages.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageMain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class Panel_happyTest : public testing::Test {
protected:
    // The table and the factory are set before the panel is activated. A failed ASSERT_NE here
    // makes gtest skip the test body, so no test runs with a null panel.
    void SetUp() override {
        ReputationTable::Instance().Initialize(kReputationStages);
        economy.Scene().SetCurFactoryID(2);
        PageMain::Instance->panel_happy->SetActive(true);
        economy.game.world.RunFrames(1);
        panel = PageMain::Instance->panel_happy->GetComponent<Panel_happy>();
        ASSERT_NE(panel, nullptr);
        ForgetPageRequests();
    }
    float Bar() const { return panel->image_happy_progress->SizeDelta().x; }
    int Requests(std::string_view page) const {
        const auto names = PageRequestNames();
        return static_cast<int>(std::count(names.begin(), names.end(), page));
    }

    EconomyFixture economy;
    Panel_happy* panel = nullptr;
};

TEST_F(Panel_happyTest, TheValueShowsWithinItsStageAndTheBarStaysInsideItsWidth) {
    // 150 falls in the row from 100 to 199, so the text counts 150 - 100 = 50 and the profit is
    // that row's -10.
    economy.Scene().SetHappy(150);
    EXPECT_EQ(panel->text_happy->GetText(), "50/100");
    EXPECT_FLOAT_EQ(Bar(), 77.5f);
    EXPECT_EQ(panel->text_happy_profit->GetText(), "-10%");
    EXPECT_EQ(panel->img_happyIcon->SpriteName(), "icon_hand_down");

    economy.Scene().SetHappy(650);
    EXPECT_EQ(panel->text_happy_profit->GetText(), "+20%");
    EXPECT_EQ(panel->img_happyIcon->SpriteName(), "icon_hand_up");
    // Above every row the last row is used: the text says so, the bar stops at its end.
    economy.Scene().SetHappy(900);
    // The last row begins at 600, and 900 - 600 = 300.
    EXPECT_EQ(panel->text_happy->GetText(), "300/100");
    EXPECT_FLOAT_EQ(Bar(), Panel_happy::BarWidth);

    panel->showInfoPanel();
    EXPECT_EQ(panel->text_happy_stage->GetText(), "7级");
    EXPECT_EQ(panel->text_happy_cur_profit->GetText(), "+20%");
    EXPECT_EQ(panel->text_happy_next_profit->GetText(), "已满级");
    panel->OnClickIcon();
    EXPECT_FALSE(panel->panel_happy_info->ActiveSelf());
}

// Each case starts at 380 and loses at most 30, so it stays in the row from 300 to 399 and no
// stage is lost. The limit applies to a single drop: 15 offers, 14 does not, and 10 + 10 is not
// added up. With isFirstTipMishu set, a drop of 2 is enough, but the 14 after it brings no second
// offer.
TEST_F(Panel_happyTest, OnlyOneLargeDropWithoutASecretaryOffersTheSecretary) {
    const struct {
        const char* name;
        bool firstTime;
        int secretarySeconds;
        std::vector<int> drops;
        int offers;
    } cases[] = {
        {"a drop of 15", false, 0, {15}, 1},
        {"a drop of 14", false, 0, {14}, 0},
        {"two drops of 10", false, 0, {10, 10}, 0},
        {"the first offer after a drop of 2", true, 0, {2}, 1},
        {"the first offer, then the usual limit", true, 0, {2, 14}, 1},
        {"a secretary engaged", false, 60, {30}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        panel->isFirstTipMishu = c.firstTime;
        economy.Scene().SetMishuTime(c.secretarySeconds);
        economy.Scene().SetHappy(380);
        ForgetPageRequests();
        for (int drop : c.drops)
            economy.Scene().SetHappy(economy.Scene().Happy() - drop);
        EXPECT_EQ(Requests(PageConfig::PageSecretary), c.offers);
        // In the case {2, 14} another drop follows the offer, so HappyDown is compared with 0 only
        // where the offering drop was the last one.
        if (c.offers > 0 && c.drops.size() == 1) {
            EXPECT_EQ(economy.Scene().HappyDown(), 0);
        }
    }
}

TEST_F(Panel_happyTest, AStageLostOffersPublicRelationsUnlessOneWasAcceptedToday) {
    for (int accepted : {0, 1}) {
        SCOPED_TRACE(accepted);
        GlobalData::SetDailyEmergencyGonguanNum(accepted);
        economy.Scene().SetHappy(250);
        ForgetPageRequests();
        // From 250 to 190 the value leaves the row that starts at 200, which is the lost stage.
        economy.Scene().SetHappy(190);
        EXPECT_EQ(Requests(PageConfig::PageEmergencyGonguan), accepted == 0 ? 1 : 0);
    }
    ForgetPageRequests();
    economy.Scene().SetHappy(250);
    EXPECT_EQ(Requests(PageConfig::PageHappyUp), 1);
}

TEST_F(Panel_happyTest, ATouchThatEndsOverTheFloorClosesTheStagePanel) {
    engine::PointerState pointer;
    engine::InstallUi(economy.game.world.GetWorld(), [&pointer] {
        // The caller gets the state with its down and up flags, which are then cleared, so a press
        // or a release is reported in one poll although two frames are run.
        engine::PointerState state = pointer;
        pointer.down = pointer.up = false;
        return state;
    });
    panel->showInfoPanel();
    // Held, nothing happens; the release over the floor closes it. The upgrade buttons lie across the middle of
    // the screen, so the touch is on the open floor at the left, clear of every panel.
    pointer = {{200, 420}, true, false, true};
    economy.game.world.RunFrames(2);
    EXPECT_TRUE(panel->panel_happy_info->ActiveSelf());
    pointer = {{200, 420}, false, true, false};
    economy.game.world.RunFrames(2);
    EXPECT_FALSE(panel->panel_happy_info->ActiveSelf());
}

} // namespace
