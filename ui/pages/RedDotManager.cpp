/*
 * Decides which red dots show by joining two lookups on the dot id: DotTests gives the condition
 * and DotOf gives the scene object. Start subscribes to single changes and then runs ChechRedDot,
 * which hides the dots and shows those whose test holds. Later events go through OnRedDotChange,
 * which sets one object without asking its test. No flag is stored here; the object's own active
 * state is the record, so the last call wins.
 */
#include "ui/pages/RedDotManager.h"

#include "core/GlobalData.h"
#include "core/ObserverConfig.h"
#include "economy/CarModelManager.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "progression/AchievementManager.h"
#include "progression/MainLineManager.h"
#include "progression/RankManager.h"
#include "progression/TaskManager.h"
#include "sidegames/BattleManager.h"
#include "sidegames/GuagualeManager.h"

#include <array>
#include <functional>
#include <utility>

namespace {

bool ShopDotShown() {
    return GlobalData::ShopDiamondNeedAdNum() > RedDotManager::ShopAdvertsForDot;
}

// The owner's test of a dot; false while the owner is absent.
template <class Owner, class Test> bool Ask(Test test) {
    // The instance is looked up again at each call, so an owner that appears or goes away between
    // two checks is taken into account.
    Owner* owner = Owner::Instance();
    return owner && test(*owner);
}

// Each dot's test, in the order they are worked out at start.
const std::array<std::pair<ERedDotType, std::function<bool()>>, 7>& DotTests() {
    // Built on the first call and kept, as the lambdas capture nothing and find their owner when
    // run. The array size is part of the type, so a new dot needs the 7 raised here and in the
    // return type, plus a case in DotOf.
    static const std::array<std::pair<ERedDotType, std::function<bool()>>, 7> tests{{
        {ERedDotType::task_red,
         [] {
             // Tasks and achievements share one dot; the achievements are asked only when the task
             // test gives false.
             return Ask<TaskManager>([](TaskManager& tasks) { return tasks.IsShowTaskRedDot(); }) ||
                    Ask<AchievementManager>([](AchievementManager& achi) { return achi.IsShowAchiRedDot(); });
         }},
        {ERedDotType::rank_red,
         [] { return Ask<RankManager>([](RankManager& rank) { return rank.CheckRankRedDot(); }); }},
        {ERedDotType::battle_red,
         [] {
             // The instance serves only as proof that the owner is present: the two tests are
             // static and do not use it.
             return Ask<BattleManager>([](BattleManager&) {
                 return BattleManager::ChechIsTipRed_battle_1() || BattleManager::ChechIsTipRed_battle_2();
             });
         }},
        {ERedDotType::sieve_red,
         [] { return Ask<GuagualeManager>([](GuagualeManager&) { return GuagualeManager::CheckRedDot(); }); }},
        {ERedDotType::manager_red,
         [] { return Ask<CarModelManager>([](CarModelManager& managers) { return managers.ChechRedDot(); }); }},
        {ERedDotType::mainLine_red,
         [] { return Ask<MainLineManager>([](MainLineManager& quests) { return quests.ChechRedDot(); }); }},
        {ERedDotType::shop_red, ShopDotShown},
    }};
    return tests;
}

} // namespace

void RedDotManager::Describe(engine::ComponentFields<RedDotManager>& fields) {
    fields.Bind("red_task", &RedDotManager::red_task)
        .Bind("red_manager", &RedDotManager::red_manager)
        .Bind("red_sieve", &RedDotManager::red_sieve)
        .Bind("red_businessWar", &RedDotManager::red_businessWar)
        .Bind("red_mainLine", &RedDotManager::red_mainLine)
        .Bind("red_rank", &RedDotManager::red_rank)
        .Bind("red_shop", &RedDotManager::red_shop);
}

void RedDotManager::Start() {
    if (ObserverManager* bus = ObserverManager::Instance())
        redDotChange = bus->AddListener(ObserverConfig::redDot_change, this, &RedDotManager::OnRedDotChange);
    // Runs after the subscription, so a change sent while the tests run still reaches
    // OnRedDotChange.
    ChechRedDot();
}

engine::GameObject* RedDotManager::DotOf(ERedDotType rt) const {
    switch (rt) {
    case ERedDotType::task_red:
        return red_task.Get();
    case ERedDotType::manager_red:
        return red_manager.Get();
    case ERedDotType::sieve_red:
        return red_sieve.Get();
    case ERedDotType::mainLine_red:
        return red_mainLine.Get();
    case ERedDotType::battle_red:
        return red_businessWar.Get();
    case ERedDotType::rank_red:
        return red_rank.Get();
    case ERedDotType::shop_red:
        return red_shop.Get();
    }
    // Reached by an id without a case above; callers take null as "nothing to switch".
    return nullptr;
}

void RedDotManager::OnRedDotChange(const ERedDotType& rt, const bool& isShow) {
    if (engine::GameObject* dot = DotOf(rt)) dot->SetActive(isShow);
}

void RedDotManager::ResetRedDot() {
    for (const auto& [dot, test] : DotTests()) {
        // The tests are not run here; the table just supplies the ids to hide.
        if (engine::GameObject* object = DotOf(dot)) object->SetActive(false);
    }
}

void RedDotManager::ChechRedDot() {
    // Hiding first is what clears a stale dot, because the loop below acts only on tests that hold
    // and never switches a dot off.
    ResetRedDot();
    for (const auto& [dot, test] : DotTests()) {
        if (test()) OnRedDotChange(dot, true);
    }
}

void RedDotManager::HideRedDot(ERedDotType rt) {
    // Hides the dot whatever its test says; the next ChechRedDot shows it again if the test still
    // holds.
    OnRedDotChange(rt, false);
}

void RedDotManager::CheckShopRedDot() {
    engine::GameObject* dot = DotOf(ERedDotType::shop_red);
    const bool shown = ShopDotShown();
    if (dot && dot->ActiveSelf() != shown) dot->SetActive(shown);
}
