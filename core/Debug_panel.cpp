/*
 * The handlers keep no state of the panel's own.
 */
#include "core/Debug_panel.h"

#include "core/GameManager.h"
#include "core/GlobalData.h"
#include "core/LocalSave.h"
#include "core/PageLoading.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <limits>

namespace {

constexpr long long kDiamondGift = 999999999;

} // namespace

void Debug_panel::OnClick_add_coin() {
    // Without a current scene the press does nothing.
    if (GameSceneData* scene = GameManager::CurGameSceneData) scene->SetCoin(scene->Coin() + BigNumber(9, "AAA"));
}

void Debug_panel::OnClick_add_diamond() {
    // Summed in 64 bits and then capped: 2000000000 held plus the gift is 2999999999, which is
    // stored as 2147483647.
    const long long sum = static_cast<long long>(GlobalData::Diamond()) + kDiamondGift;
    GlobalData::SetDiamond(static_cast<int>(std::min<long long>(sum, std::numeric_limits<int>::max())));
}

void Debug_panel::OnClick_begin() {
    engine::GameObject* page = GetWorld().FindByName("PageLoading");
    if (PageLoading* loading = page ? page->GetComponent<PageLoading>() : nullptr)
        loading->Begin();
    else
        engine::Log::Warn("Debug_panel: no loading screen to begin");
    // Runs in both cases, so the panel goes even when no loading screen was found.
    GetWorld().Destroy(GetGameObject());
}

void Debug_panel::OnClick_clearSaveData() {
    LocalSave::DeleteAll();
    // Must follow the delete: run before it, this would read the old values back.
    GlobalData::Init();
}

void Debug_panel::OnClick_toggle_ad(bool) {}
