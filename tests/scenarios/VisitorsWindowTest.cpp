// A floor in a real window with its special visitors: the ladder rival and an investor standing at their stands
// on factory 3, the current factory past the tutorial. The picture is kept in <build>/screenshots/visitors.png
// for review.
#include "app/DesktopGame.h"
#include "core/GameManager.h"
#include "core/GameSceneData.h"
#include "economy/FactoryItem.h"
#include "economy/FactoryManager.h"
#include "engine/store/SqlitePrefsStore.h"
#include "floor/NPC.h"
#include "floor/NpcManager.h"
#include "tests/support/WindowTest.h"
#include "ui/pages/PageManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

constexpr int kFactory = 3;

class VisitorsWindow : public WindowTest {};

bool StandsAt(const NPC& npc, const engine::Transform* anchor) {
    const engine::Vector3 a = npc.GetTransform().Position();
    const engine::Vector3 b = anchor->Position();
    return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f;
}

TEST_F(VisitorsWindow, TheRivalAndAnInvestorStandAtTheirStands) {
    {
        engine::SqlitePrefsStore save(options.savePath);
        save.SetInt("KELMAR2_guideStep", 11);
        for (int unlocked = 2; unlocked <= kFactory; ++unlocked)
            save.SetInt("KELMAR2_FactoryData_isUnlock_" + std::to_string(unlocked) + "_0", 1);
        save.SetInt("KELMAR2_curFactoryID_0", kFactory);
        save.SetInt("KELMAR2_dailyCanStockNum", 0); // the tipster's slot stays empty
        save.Save();
    }
    ASSERT_TRUE(OpenDesktopGame());
    ASSERT_TRUE(EnterMainScene(*run));
    NpcManager* npcs = NpcManager::Instance();
    ASSERT_NE(npcs, nullptr);
    auto* floor = dynamic_cast<FactoryItem*>(FactoryManager::Instance()->GetFactoryItem(kFactory));
    ASSERT_NE(floor, nullptr);
    npcs->ShowRankNpc();
    npcs->timeSpan_touzi = 1;
    ASSERT_TRUE(RunUntil(*run, [&] { return !npcs->touziNpcList.empty(); }));
    PageManager::Instance()->CloseAllPopPage();
    const double from = run->GetWorld().GetTime().UnscaledTime();
    RunUntil(*run, [&] { return run->GetWorld().GetTime().UnscaledTime() - from > 1; });
    ASSERT_TRUE(npcs->npc_rank);
    EXPECT_TRUE(StandsAt(*npcs->npc_rank, floor->pos_npc_rank.Get()));
    EXPECT_TRUE(StandsAt(*npcs->touziNpcList.front(), floor->pos_npc_touziList.front().Get()));
    EXPECT_NE(Screenshot(*run, "visitors.png"), nullptr);
}

} // namespace
