// Taps on the floor land on what is drawn on top, in the whole game on its shipped templates: past the tutorial
// with factory 2 open and shown, guests wanting at the first counter with their bubbles up, a star dropped there,
// the stock tipster at its stand, and the upgrade panel over the floor. A press and a release at the drawn centre of
// the upper thing reach that thing and nothing under it.
#include "core/GameManager.h"
#include "core/GameSceneData.h"
#include "economy/FactoryItem.h"
#include "economy/FactoryManager.h"
#include "economy/FactoryUnitManager.h"
#include "economy/UnitData.h"
#include "economy/UnitItem.h"
#include "economy/UnitLogic.h"
#include "engine/render2d/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/DrawList.h"
#include "floor/GuestController.h"
#include "floor/LookPos.h"
#include "floor/NPC.h"
#include "floor/NpcManager.h"
#include "floor/RoleFeelTalkPanel.h"
#include "tests/support/GameSession.h"
#include "tests/support/GameUi.h"
#include "tests/support/ScreenTap.h"
#include "ui/effects/EffectManager.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kFactory = 2;

GameSession::Options SecondFactoryShown() {
    GameSession::Options options;
    options.Stored("KELMAR2_guideStep", 11).Stored("KELMAR2_isReceiveDailyLoginReward", 1);
    options.Stored("KELMAR2_FactoryData_isUnlock_2_0", 1).Stored("KELMAR2_curFactoryID_0", kFactory);
    options.Stored("KELMAR2_dailyCanStockNum", 3);
    return options;
}

class TapsOnTheFloor : public ::testing::Test {
protected:
    TapsOnTheFloor() : game(SecondFactoryShown()) {
        game.PlayToMainScene(3000);
        PageManager::Instance()->CloseAllPopPage();
        game.Play(1);
        floor = dynamic_cast<FactoryItem*>(FactoryManager::Instance()->GetFactoryItem(kFactory));
        counter = floor ? floor->unitItemList.front().Get() : nullptr;
        ForgetPageRequests();
    }

    engine::World& World() { return game.GetWorld(); }

    // A guest standing at one of the counter's look spots, wanting its product with the bubble up; its tree held and
    // its spot marked as a waiter's, so that only a tap serves it.
    GuestController& Wanting() {
        LookPos* look = nullptr;
        for (const auto& pos : floor->lookPosList)
            if (!look && pos && pos->unitID == counter->unitID && !pos->Guest) look = pos.Get();
        GuestController* guest = floor->BuildNewGuest();
        EXPECT_TRUE(look && guest);
        game.Play(0.1); // started, so it has hidden its bubble already
        guest->Pause();
        guest->GetTransform().SetPosition(look->GetTransform().Position());
        guest->lookPos = look;
        look->Guest = guest;
        look->IsHaveWaiter = true;
        guest->Want();
        placed.emplace_back(guest);
        game.Play(0.1);
        return *guest;
    }

    // The floor's own guests, coming and going, held still far to the side: only the placed ones stand here.
    void SendTheOthersAway() {
        for (const auto& guest : floor->guestList) {
            if (!guest || std::ranges::find(placed, guest) != placed.end()) continue;
            guest->Pause();
            guest->GetTransform().SetPosition({100, 0, 0});
        }
    }

    static engine::GameObject& Body(const engine::Component& figure) {
        return figure.GetTransform().Find("body")->GetGameObject();
    }

    NPC& Tipster() {
        NpcManager& npcs = *NpcManager::Instance();
        npcs.time_stock = npcs.timeSpan_stock;
        game.RunUntil([&npcs] { return npcs.npc_stock.Get() != nullptr; }, 20);
        EXPECT_TRUE(npcs.npc_stock);
        game.Play(0.2);
        return *npcs.npc_stock;
    }

    // The press and release at the centre of what the object draws.
    void TapCentreOf(const engine::GameObject& object) {
        const std::optional<engine::Vector2> at = testing_support::DrawnCentre(World(), object);
        ASSERT_TRUE(at) << object.Name() << " is not drawn";
        TapAt(*at);
    }
    void TapAt(engine::Vector2 at) {
        SendTheOthersAway();
        testing_support::TapAt(World(), at, [this] { game.Play(0.1); });
    }

    static bool Asked(std::string_view page) {
        const auto names = PageRequestNames();
        return std::ranges::find(names, page) != names.end();
    }

    GameSession game;
    FactoryItem* floor = nullptr;
    UnitItem* counter = nullptr;
    std::vector<engine::Ref<GuestController>> placed;
};

TEST_F(TapsOnTheFloor, WhatIsDrawnAboveTheCounterTakesItsTapsAndTheCounterTheRest) {
    ASSERT_NE(counter, nullptr);
    GuestController& byBubble = Wanting();
    GuestController& byBody = Wanting();
    GameSceneData& scene = *GameManager::CurGameSceneData;
    struct Case {
        const char* upper;
        std::function<const engine::GameObject&()> shown;
        std::function<bool()> reached;
        bool counterToo;
    };
    engine::GameObject* star = nullptr;
    int stars = 0;
    const Case cases[] = {
        {"a wanting guest's bubble, over the guest and the counter",
         [&]() -> const engine::GameObject& { return byBubble.feelTalkPanel->GetGameObject(); },
         [&] { return byBubble.curGuestMood == EnGuestMood::wait; }, false},
        {"a wanting guest's body, over the counter", [&]() -> const engine::GameObject& { return Body(byBody); },
         [&] { return byBody.curGuestMood == EnGuestMood::wait; }, false},
        {"a star dropped by a sale there, over the guest and the counter",
         [&]() -> const engine::GameObject& {
             stars = scene.CurStarNum();
             star = EffectManager::Instance()->PlayDropStar(byBubble.GetGameObject(), *counter->GetTransform().Parent(),
                                                            [](engine::GameObject&) {});
             game.Play(1); // it has landed
             return *star;
         },
         [&] { return scene.CurStarNum() == stars + 1 && !star->ActiveInHierarchy(); }, false},
        {"the counter where nothing is drawn over it",
         [&]() -> const engine::GameObject& {
             byBubble.HideFeelTalkPanel(); // what they said on ordering
             byBody.HideFeelTalkPanel();
             return counter->GetTransform().Find("top")->GetGameObject();
         },
         [] { return true; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.upper);
        const engine::GameObject& shown = c.shown();
        const EnGuestMood before[] = {byBubble.curGuestMood, byBody.curGuestMood};
        TapCentreOf(shown);
        EXPECT_TRUE(c.reached());
        EXPECT_EQ(Asked(PageConfig::PageManagerPaiqian), c.counterToo) << "the counter's dispatch page";
        if (!c.counterToo) {
            const int reachedGuests = (byBubble.curGuestMood != before[0]) + (byBody.curGuestMood != before[1]);
            EXPECT_LE(reachedGuests, 1) << "a tap served two guests";
        }
        ForgetPageRequests();
        game.Play(0.2);
    }
}

TEST_F(TapsOnTheFloor, TheTipsterOpensItsPageFromItsBubbleAndFromItsBody) {
    for (const bool bubble : {true, false}) {
        SCOPED_TRACE(bubble ? "the bubble" : "the body");
        NPC& tipster = Tipster();
        ASSERT_TRUE(tipster.feelTalkPanel && tipster.feelTalkPanel->GetGameObject().ActiveInHierarchy());
        TapCentreOf(bubble ? tipster.feelTalkPanel->GetGameObject() : Body(tipster));
        EXPECT_TRUE(Asked(PageConfig::PageStockGetReward));
        EXPECT_FALSE(Asked(PageConfig::PageManagerPaiqian));
        EXPECT_FALSE(NpcManager::Instance()->npc_stock) << "the tipster leaves with the offer";
        ForgetPageRequests();
    }
}

// The upgrade panel lies over the floor: its buttons take what lands on them, and a figure seen through a gap
// between its cards takes what lands there.
TEST_F(TapsOnTheFloor, TheUpgradePanelsButtonsAreAboveTheFloorAndItsGapsShowIt) {
    const engine::GameObject* panel = World().FindByName("panel_upgrade");
    ASSERT_NE(panel, nullptr);
    const UnitLogic& unit = *panel->GetTransform().Find("units/unit_1")->GetGameObject().GetComponent<UnitLogic>();
    const engine::DrawList list = engine::DrawList::Build(World());
    const auto button = engine::DrawnBounds(list, unit.btn->GetGameObject());
    const auto left = engine::DrawnBounds(list, panel->GetTransform().Find("staff/guest")->GetGameObject());
    const auto right = engine::DrawnBounds(list, panel->GetTransform().Find("staff/waiter")->GetGameObject());
    ASSERT_TRUE(button && left && right);
    const engine::Vector2 gap{(left->Max().x + right->Min().x) / 2, left->Center().y};
    ASSERT_LT(left->Max().x, right->Min().x) << "no gap between the cards";
    const engine::Camera& camera = *engine::Camera::Main();

    struct Case {
        const char* where;
        engine::Vector2 at;
        bool guestOrders;
    };
    const Case cases[] = {{"a counter's level button over a guest", button->Center(), false},
                          {"the gap between two cards over a guest", gap, true}};
    const UnitData& level = *FactoryUnitManager::Instance()->GetUnitData(counter->unitID);
    GameManager::CurGameSceneData->SetCoin(BigNumber(1e9));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        GuestController& guest = Wanting();
        // Its body's middle at the point: the figure stands under the panel there.
        const engine::Vector3 point = camera.ScreenToWorld(c.at);
        guest.GetTransform().SetPosition({point.x, point.y - 0.6f, 0});
        game.Play(0.1);
        const int before = level.Level();
        TapAt(c.at);
        EXPECT_EQ(guest.curGuestMood == EnGuestMood::wait, c.guestOrders);
        EXPECT_EQ(level.Level() > before, !c.guestOrders) << "the button's upgrade";
        guest.lookPos->Guest = nullptr;
        floor->HandlGuestLeave(guest);
    }
}

} // namespace
