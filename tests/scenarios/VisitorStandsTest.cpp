// Every visitor at its stand on every floor, in the whole game on its shipped templates: past the tutorial with
// factories 1 to N open, the N-th the newest and on screen, each visitor it receives called in by its own timetable
// (the rival; from the second factory the tipster or the live-stream host; from the third three investors; from the
// fourth the complainer) while the VIP's call waits at the screen's side; then the VIP on his visit and the other of
// the tipster and the host. A tap at the drawn centre of each, through the pointer path, lands on it and opens its
// page; the VIP's opens none.
#include "core/ObserverConfig.h"
#include "core/ObserverManager.h"
#include "economy/FactoryItem.h"
#include "economy/FactoryManager.h"
#include "economy/FactoryTable.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "floor/GuestController.h"
#include "floor/NPC.h"
#include "floor/NpcManager.h"
#include "sidegames/BraxilVisitor.h"
#include "sidegames/Panel_braxil.h"
#include "tests/support/GameSession.h"
#include "tests/support/GameUi.h"
#include "tests/support/ScreenTap.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kHostCalls = 20; // tipsters sent away, at most, before the coin toss brings the live-stream host

// What a tap on each kind opens; the VIP's opens nothing.
const std::map<EmNPCType, std::string_view> kPages{
    {EmNPCType::rank, PageConfig::PageNPCTuchao},  {EmNPCType::stock, PageConfig::PageStockGetReward},
    {EmNPCType::zhibo, PageConfig::PageZhubo},     {EmNPCType::touzi, PageConfig::PageInvestor},
    {EmNPCType::tousu, PageConfig::PageComplaint}, {EmNPCType::braxil, ""},
};

GameSession::Options NewestFactory(int fid) {
    GameSession::Options options;
    options.OpenedUpTo(fid).Stored("KELMAR2_guideStep", NpcManager::GuideOverStep);
    options.Stored("KELMAR2_isReceiveDailyLoginReward", 1).Stored("KELMAR2_dailyCanStockNum", 3);
    return options;
}

class VisitorStand {
public:
    explicit VisitorStand(int fid) : game(NewestFactory(fid)) {
        game.PlayToMainScene(3000);
        PageManager::Instance()->CloseAllPopPage();
        game.Play(1);
        floor = dynamic_cast<FactoryItem*>(FactoryManager::Instance()->GetFactoryItem(fid));
        ForgetPageRequests();
    }

    // The VIP's call waiting at the screen's side, as it comes every few minutes.
    void ShowTheVipsCall() {
        auto* vip = game.GetWorld().FindObjectOfType<Panel_braxil>();
        ASSERT_NE(vip, nullptr);
        vip->ShowBraxilUI();
    }

    // Every wait run out at once: the manager brings the visitors this factory receives.
    void CallVisitors() {
        NpcManager& npcs = *NpcManager::Instance();
        npcs.ShowRankNpc();
        npcs.time_stock = npcs.timeSpan_stock;
        npcs.time_tousu = npcs.timeSpan_tousu;
        for (int investor = 0; investor < NpcManager::TouziMaxOnStage; ++investor) {
            npcs.time_touzi = npcs.timeSpan_touzi;
            game.Play(0.05);
        }
        game.Play(1);
    }

    // The tipster's stand taken by the other of the two kinds, where this factory receives both.
    void CallTheOtherStockVisitor(EmNPCType first) {
        NpcManager& npcs = *NpcManager::Instance();
        for (int call = 0; call < kHostCalls && (!npcs.npc_stock || npcs.npc_stock->npcType == first); ++call) {
            npcs.HandleStockCick();
            npcs.time_stock = npcs.timeSpan_stock;
            game.Play(0.05);
        }
        game.Play(1);
    }

    // The VIP on his visit, paying nothing: each payment would reach a new title, whose page would take the taps.
    void CallTheVip() {
        ObserverManager::Instance()->Broadcast(ObserverConfig::show_npc_braxil);
        const auto* vip = game.GetWorld().FindObjectOfType<Panel_braxil>();
        ASSERT_TRUE(vip && vip->Visitor());
        vip->Visitor()->SetFrameAction({});
        game.Play(1);
    }

    std::vector<engine::Ref<NPC>> Standing() const {
        std::vector<engine::Ref<NPC>> visitors;
        for (NPC* npc : floor->factoryLayer->GetComponentsInChildren<NPC>())
            visitors.emplace_back(npc);
        return visitors;
    }

    // Taps each visitor standing at the drawn centre of it, with no page open (the reputation's emergency and the
    // like come up meanwhile), checks the page it opens, and closes the page; the kinds tapped.
    std::vector<EmNPCType> TapEach() {
        std::vector<EmNPCType> tapped;
        for (const engine::Ref<NPC>& visitor : Standing()) {
            if (!visitor) continue;
            const EmNPCType kind = visitor->npcType;
            SCOPED_TRACE(std::string(KindName(kind)) + " at " + visitor->GetGameObject().Name());
            SendTheGuestsAway();
            ForgetPageRequests();
            EXPECT_EQ(
                testing_support::TapOnDrawn(game.GetWorld(), visitor->GetGameObject(), [this] { game.Play(0.1); }), "");
            const std::vector<std::string> asked = PageRequestNames();
            for (const auto& [other, page] : kPages) {
                if (page.empty()) continue;
                EXPECT_EQ(std::ranges::count(asked, page), other == kind ? 1 : 0) << page;
            }
            tapped.push_back(kind);
        }
        ForgetPageRequests();
        return tapped;
    }

    GameSession game;
    FactoryItem* floor = nullptr;

private:
    // The floor's guests, coming and going, held still far to the side: only the visitors stand here.
    void SendTheGuestsAway() {
        for (const auto& guest : floor->guestList) {
            if (!guest) continue;
            guest->Pause();
            guest->GetTransform().SetPosition({100, 0, 0});
        }
    }
};

std::vector<EmNPCType> Received(int fid) {
    std::vector<EmNPCType> kinds{EmNPCType::rank};
    if (fid >= NpcManager::StockFromFactory) kinds.push_back(EmNPCType::stock);
    if (fid >= NpcManager::TouziFromFactory) kinds.insert(kinds.end(), NpcManager::TouziMaxOnStage, EmNPCType::touzi);
    if (fid >= NpcManager::TousuFromFactory) kinds.push_back(EmNPCType::tousu);
    return kinds;
}

std::vector<EmNPCType> Sorted(std::vector<EmNPCType> kinds) {
    std::ranges::sort(kinds);
    return kinds;
}

// The tipster and the host share a stand: count either as the stand's.
std::vector<EmNPCType> AsTipsters(std::vector<EmNPCType> kinds) {
    std::ranges::replace(kinds, EmNPCType::zhibo, EmNPCType::stock);
    return kinds;
}

} // namespace

TEST(VisitorStands, EachVisitorOnEachFloorOpensItsPageFromATapAtItsDrawnCentre) {
    for (int fid = 1; fid <= FactoryTable::FactoryCount; ++fid) {
        SCOPED_TRACE("factory " + std::to_string(fid));
        VisitorStand stand(fid);
        ASSERT_NE(stand.floor, nullptr);
        stand.ShowTheVipsCall();
        stand.CallVisitors();
        const EmNPCType stockKind =
            NpcManager::Instance()->npc_stock ? NpcManager::Instance()->npc_stock->npcType : EmNPCType::stock;
        EXPECT_EQ(Sorted(AsTipsters(stand.TapEach())), Sorted(Received(fid)));

        stand.CallVisitors(); // the rival and the complainer stayed; the tipster and the investors come back
        stand.CallTheVip();
        if (fid > NpcManager::StockFromFactory) stand.CallTheOtherStockVisitor(stockKind);
        const std::vector<EmNPCType> tapped = stand.TapEach();
        EXPECT_EQ(std::ranges::count(tapped, EmNPCType::braxil), 1);
        if (fid > NpcManager::StockFromFactory) {
            const EmNPCType other = stockKind == EmNPCType::stock ? EmNPCType::zhibo : EmNPCType::stock;
            EXPECT_EQ(std::ranges::count(tapped, other), 1) << "both the tipster and the host at their stand";
        }
    }
}
