/*
 * Keeps a compile-time table that pairs manager types with the names they are known by, and hands
 * it out as a read-only view. The row order is the start order, so moving a row changes which
 * managers have already started when a later one does.
 */
#include "app/MainSceneManagers.h"

#include "economy/CarModelManager.h"
#include "economy/FactoryManager.h"
#include "economy/FactoryUnitManager.h"
#include "floor/NpcManager.h"
#include "progression/AchievementManager.h"
#include "progression/GuideManager.h"
#include "progression/MainLineManager.h"
#include "progression/RankManager.h"
#include "progression/TaskManager.h"
#include "progression/TitleManager.h"
#include "sidegames/BattleManager.h"

#include <array>

namespace {

// The array takes its length from the rows, so adding or removing one needs no count changed
// elsewhere.
constexpr auto kManagers = std::to_array<SceneManagerEntry>({
    SceneManagerEntry::Of<MainLineManager>("MainLineManager"),
    SceneManagerEntry::Of<CarModelManager>("CarModelManager"),
    SceneManagerEntry::Of<FactoryUnitManager>("FactoryUnitManager"),
    SceneManagerEntry::Of<FactoryManager>("FactoryManager"),
    SceneManagerEntry::Of<TaskManager>("TaskManager"),
    SceneManagerEntry::Of<AchievementManager>("AchievementManager"),
    SceneManagerEntry::Of<RankManager>("RankManager"),
    SceneManagerEntry::Of<BattleManager>("BattleManager"),
    SceneManagerEntry::Of<NpcManager>("NpcManager"),
    SceneManagerEntry::Of<TitleManager>("TitleManager"),
    SceneManagerEntry::Of<GuideManager>("GuideManager"),
});

} // namespace

// The view points at static storage and copies nothing, so it stays valid for the whole run.
std::span<const SceneManagerEntry> MainSceneManagers() {
    return kManagers;
}
