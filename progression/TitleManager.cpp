/*
 * Moves the scene's title up as the lifetime coins grow and pays the award that goes with it.
 * Start subscribes to the coin total; each change compares it with the cached threshold and may
 * step the title. UpdataInfo refills that cache, so it must run after each change of the title id,
 * as Init and StepUp do. ReceiveAward later settles what StepUp recorded as owed.
 */
#include "progression/TitleManager.h"

#include "core/Announce.h"
#include "core/GameManager.h"
#include "core/GlobalData.h"
#include "core/ObserverConfig.h"
#include "engine/platform/Log.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/ShowPage.h"

#include <algorithm>

namespace {

constexpr int kLastGuideStep = 10;

int LastTitleID() {
    const auto& rows = TitleTable::Instance().Rows();
    return rows.empty() ? 0 : rows.back().id;
}

} // namespace

void TitleManager::Start() {
    if (ObserverManager* bus = ObserverManager::Instance())
        totalCoinChange =
            bus->AddListener(ObserverConfig::total_coin_change, this, &TitleManager::onHandleTotalCoinChange);
}

void TitleManager::Init() {
    // A stored title past the table's last is damage: it would show no name and never step up again.
    if (GameSceneData* scene = GameManager::CurGameSceneData;
        scene && LastTitleID() > 0 && scene->CurTitleID() > LastTitleID()) {
        engine::Log::Warn("TitleManager: stored value of \"KELMAR2_curTitleID_{}\" ({}) is past the last title, {}; "
                          "using the last",
                          scene->GameSceneID(), scene->CurTitleID(), LastTitleID());
        // Corrected before UpdataInfo, which would otherwise look up the out-of-range id and cache
        // an empty row.
        scene->SetCurTitleID(LastTitleID());
    }
    UpdataInfo();
}

void TitleManager::UpdataInfo() {
    const GameSceneData* scene = GameManager::CurGameSceneData;
    if (!scene) return;
    TitleTable& table = TitleTable::Instance();
    const int id = scene->CurTitleID();
    curTitleInfo = table.GetTitleInfo(id);
    // With 12 as the last id, title 12 gives 12 < 13: there is no next row to look up, and the
    // threshold becomes zero.
    if (LastTitleID() < id + 1) {
        nextTitleNeed = BigNumber::Zero;
        return;
    }
    nextTitleNeed = BigNumber(table.GetTitleInfo(id + 1).exp);
    if (nextTitleNeed == BigNumber::Zero) engine::Log::Warn("Title {} has no threshold; titles stop at {}", id + 1, id);
}

// One title per change of the total: a gain that crosses two thresholds reaches the second on the next change.
void TitleManager::onHandleTotalCoinChange() {
    if (HasReachedNextTitle()) StepUp();
}

bool TitleManager::HasReachedNextTitle() const {
    const GameSceneData* scene = GameManager::CurGameSceneData;
    // Zero means that no further title can be reached. Without this test a total of zero would
    // already count as enough.
    return scene && nextTitleNeed != BigNumber::Zero && scene->TotalCoin() >= nextTitleNeed;
}

bool TitleManager::StepUp() {
    // The scene is dereferenced unchecked: call this only after HasReachedNextTitle has returned
    // true.
    GameSceneData& scene = *GameManager::CurGameSceneData;
    const int oldId = scene.CurTitleID();
    scene.SetCurTitleID(std::min(oldId + 1, LastTitleID()));
    const int newId = scene.CurTitleID();
    if (newId == oldId) return false;
    // The cache is refreshed before the announcement, so listeners asking for the current title
    // get the new row.
    UpdataInfo();
    Announce(ObserverConfig::title_change);
    // At stage 10 or below the title still changes, but no award is recorded, so ReceiveAward
    // refuses that id afterwards.
    if (GlobalData::GuideStage() > kLastGuideStep) {
        owedAwards.insert(newId);
        ShowPage(PageConfig::PageGetTitle, {newId});
    }
    return true;
}

BigNumber TitleManager::GetAward() const {
    return BigNumber(curTitleInfo.coin);
}

bool TitleManager::ReceiveAward(int titleId, int times) {
    // Erasing is both the check and the mark: a second call for the same id removes nothing and is
    // refused.
    if (owedAwards.erase(titleId) == 0) {
        engine::Log::Warn("Title {} award is not owed; nothing paid", titleId);
        return false;
    }
    GameManager::AddCoin(BigNumber(TitleTable::Instance().GetTitleInfo(titleId).coin) * times, true, true, true, false,
                         nullptr);
    return true;
}
