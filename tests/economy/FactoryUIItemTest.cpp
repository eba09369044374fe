/*
 * Runs unlock cards built from the card template in a small game world and checks when a card can
 * be unlocked, what unlocking changes and which pages it asks for. CardFixture turns a test's
 * condition rows into table text, places the card and runs one frame so that it starts. Tests then
 * change factory state, broadcast on the bus and read the card's lines and button. Page requests
 * are read through free functions, so a test that counts from a later point calls
 * ForgetPageRequests there.
 */
#include "economy/FactoryUIItem.h"

#include "core/GameContext.h"
#include "core/GlobalData.h"
#include "core/ObserverConfig.h"
#include "economy/FactoryUnlockConditionLine.h"
#include "engine/res/Templates.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/economy/EconomyFixture.h"
#include "tests/support/GameUi.h"
#include "ui/pages/PageConfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fmt/format.h>
#include <string>
#include <vector>

namespace {

// Wraps ready-made row objects in the itemList envelope the tables read. The comma goes in front
// of each row but the first, and no rows at all still give a valid empty list.
std::string Rows(const std::vector<std::string>& rows) {
    std::string joined;
    for (const std::string& row : rows)
        joined += (joined.empty() ? "" : ",") + row;
    return R"({"itemList": [)" + joined + "]}";
}

// The doubled braces are fmt's escape for literal ones. The key doubles as the description, so
// Row(4, 1, 99) is a row of factory 4 with description "k1", key 1 and level 99.
std::string Row(int fid, int key, int level = 0) {
    return fmt::format(R"({{"id": {}, "description": "k{}", "key": {}, "number": 0, "level": {}, "value": "",
        "totalProgress": "1"}})",
                       fid, key, key, level);
}

// Chefs of every factory 1 to 4 reach their top at level 3.
std::string ChefRows() {
    std::vector<std::string> rows;
    for (const int fid : {1, 2, 3, 4, 10})
        rows.push_back(fmt::format(R"({{"sceneId": {}, "difficulty": 1, "levelToUpgradeCostCoinList_id1": "100,200,300",
            "levelToAttributeList_id1": "10,20,30", "levelToAttributeList_id2": "1,1,2,3", "levelLimit": 3,
            "order": "0;111;211;311"}})",
                                   fid));
    return Rows(rows);
}

// Values of the key column in the condition rows.
constexpr int kChef = 4;
constexpr int kTitle = 1;
constexpr int kRival = 9;

// A game whose cards are built from the shipped card template, with conditions of the test's own.
class CardFixture {
public:
    explicit CardFixture(const std::vector<std::string>& conditions)
        : economy({{"json/sceneUnlockCondition", Rows(conditions)}, {"json/chef", ChefRows()}}) {
        // The handler keeps this, so the fixture must stay where it was built.
        subscription = economy.game.bus.AddListener(ObserverConfig::factory_unlock,
                                                    [this](const int& fid) { unlocks.push_back(fid); });
    }

    // The card, started; gone when its factory is unlocked.
    engine::Ref<FactoryUIItem> Started(int fid) {
        engine::GameObject* object =
            GameContext::GetTemplates()->Instantiate(economy.game.world.GetWorld(), "Prefab/UI/FactoryLockCard");
        engine::Ref<FactoryUIItem> card(object->GetComponent<FactoryUIItem>());
        // Set before the frame runs, because the card starts in that frame and must know its
        // factory by then.
        card->factoryID = fid;
        economy.game.world.RunFrames(1);
        return card;
    }
    // Dereferences without a check, so it suits only a factory that is still locked; a card that
    // may have removed itself is looked at through Started.
    FactoryUIItem& Card(int fid) { return *Started(fid); }

    static const FactoryUnlockConditionLine& Line(const FactoryUIItem& card, std::size_t i) { return *card.items[i]; }
    static bool Green(const FactoryUnlockConditionLine& line) {
        return line.text_cur->GetColor() == engine::Color{0, 1, 0, 1};
    }
    static int Requests(std::string_view page) {
        const auto names = PageRequestNames();
        return static_cast<int>(std::ranges::count(names, page));
    }

    // Members are destroyed in reverse order: the subscription goes first, then the vector its
    // handler writes to, then the economy that holds the bus.
    EconomyFixture economy;
    std::vector<int> unlocks;
    Subscription subscription;
};

TEST(FactoryUIItem, ACardReChecksItsChefLineOnlyForThePreviousFactory) {
    // Nothing in this test meets the title row of level 99, so the button stays off even after the
    // chef line turns green.
    CardFixture game({Row(4, kChef), Row(4, kTitle, 99)});
    game.economy.Factory(2).Unlock();
    game.economy.Factory(3).Unlock(); // the current factory is 3
    FactoryUIItem& card = game.Card(4);
    const FactoryUnlockConditionLine& chef = CardFixture::Line(card, 0);
    EXPECT_EQ(chef.text_cur->GetText(), "1");
    EXPECT_EQ(chef.text_top->GetText(), "3");
    EXPECT_FALSE(card.items[2]->GetGameObject().ActiveSelf()) << "a line past the factory's rows hides";

    game.economy.Factory(3).SetCurChefLevel(3);
    // Factory 3's chef is already at 3 here, but the event names factory 2, which card 4 does not
    // follow, so the old text stays.
    game.economy.game.bus.Broadcast(ObserverConfig::chef_change_check_condition, 2);
    EXPECT_EQ(chef.text_cur->GetText(), "1");
    EXPECT_FALSE(CardFixture::Green(chef));
    game.economy.game.bus.Broadcast(ObserverConfig::chef_change_check_condition, 3);
    EXPECT_EQ(chef.text_cur->GetText(), "3");
    EXPECT_TRUE(CardFixture::Green(chef));
    EXPECT_FALSE(card.btn_unlock->Interactable()) << "the title line is not met";
}

TEST(FactoryUIItem, TheCelebrationPlaysOnceForGoodEvenAcrossARestart) {
    CardFixture game({Row(2, kChef)});
    game.economy.Factory(1).SetCurChefLevel(3);
    FactoryUIItem& card = game.Card(2);
    EXPECT_TRUE(card.btn_unlock->Interactable());
    // The flag is already up before the world has moved on far enough to finish the celebration.
    EXPECT_TRUE(game.economy.Factory(2).IsPlayPassProcess());
    game.economy.game.world.Step(6);
    EXPECT_EQ(CardFixture::Requests(PageConfig::PageFactoryPass), 1) << "the race closes into the pass page";

    game.economy.game.bus.Broadcast(ObserverConfig::title_change);
    game.economy.game.world.GetWorld().Destroy(card.GetGameObject());
    // Drops the first run's pass page from the record, so the zero below speaks for the second
    // card alone.
    ForgetPageRequests();
    game.economy.Factory(2).Load(); // the next run reads the stored flag
    FactoryUIItem& again = game.Card(2);
    game.economy.game.world.Step(6);
    EXPECT_TRUE(again.btn_unlock->Interactable());
    EXPECT_EQ(CardFixture::Requests(PageConfig::PageFactoryPass), 0);
}

TEST(FactoryUIItem, TwoUnlockTapsInOneFrameUnlockOnce) {
    CardFixture game({Row(2, kChef)});
    game.economy.Factory(1).SetCurChefLevel(3);
    // Starts above zero so that the reset done by the unlock can be seen.
    GlobalData::SetDailyCoinNotEnoughReceiveNum(3);
    FactoryUIItem& card = game.Card(2);
    ForgetPageRequests();
    card.OnClickUnlock();
    // No frame runs between the taps, so this one reaches the same card when factory 2 is already
    // unlocked. It must add neither a second unlock event nor a second map page.
    card.OnClickUnlock();
    EXPECT_TRUE(game.economy.Factory(2).IsUnlock());
    EXPECT_EQ(game.economy.Scene().CurFactoryID(), 2);
    EXPECT_EQ(game.unlocks, std::vector<int>{2});
    EXPECT_EQ(CardFixture::Requests(PageConfig::PageMap), 1);
    EXPECT_EQ(GlobalData::DailyCoinNotEnoughReceiveNum(), 0);
}

TEST(FactoryUIItem, AnUnmetCardDoesNotUnlockEvenIfTapped) {
    CardFixture game({Row(2, kChef)});
    FactoryUIItem& card = game.Card(2);
    // Calls the handler directly, past the button's interactable state, so the handler has to
    // check the conditions itself.
    card.OnClickUnlock();
    EXPECT_FALSE(game.economy.Factory(2).IsUnlock());
    EXPECT_TRUE(game.unlocks.empty());
}

TEST(FactoryUIItem, TheRivalTipShowsOncePerRunWhenOnlyTheLadderIsLeft) {
    CardFixture game({Row(2, kChef), Row(2, kRival, 1)});
    game.economy.Factory(1).SetCurChefLevel(3);
    game.Card(2);
    EXPECT_EQ(CardFixture::Requests(PageConfig::PageUniversalTip), 1);
    ASSERT_FALSE(PageRequests().empty());
    // Both events make the card check its lines again while the rival row is still unmet; the tip
    // count must stay at 1.
    game.economy.game.bus.Broadcast(ObserverConfig::title_change);
    game.economy.game.bus.Broadcast(ObserverConfig::chef_change_check_condition, 1);
    EXPECT_EQ(CardFixture::Requests(PageConfig::PageUniversalTip), 1);
}

TEST(FactoryUIItem, TheCardOfAnUnlockedFactoryRemovesItself) {
    CardFixture game({Row(2, kChef)});
    game.economy.Factory(2).Unlock();
    // Started returns a Ref, which tests false once the card's object is gone.
    EXPECT_FALSE(game.Started(2));
}

} // namespace
