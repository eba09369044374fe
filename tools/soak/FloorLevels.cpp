/*
 * Builds tables of factory levels and writes one out as the keys of a save. Uniform, Mixed and
 * Given fill the table by an index from 0, while Of, Describe and Store take factory ids from 1.
 * Store writes the open factories only and calls Save once, after every value is set.
 */
#include "tools/soak/FloorLevels.h"

#include "engine/store/PrefsStore.h"

#include <fmt/format.h>

#include <algorithm>

namespace soak {

namespace {

constexpr int kSceneId = 0;
constexpr int kTutorialDone = 11;

// A level in 1..top that walks the range as `step` grows.
int Spread(int step, int top) {
    // `step` must not be negative, or the remainder could fall below 0. With top 24, step 23 gives
    // 24 and step 24 starts again at 1.
    return 1 + step % top;
}

void Put(engine::PrefsStore& store, std::string_view prefix, int id, int value) {
    // Prefix "curGuestLevel_" with id 3 gives the key "KELMAR2_curGuestLevel_3_0".
    store.SetInt(fmt::format("KELMAR2_{}{}_{}", prefix, id, kSceneId), value);
}

} // namespace

FloorLevels FloorLevels::Uniform(int unitLevel, int staffLevel) {
    FloorLevels result;
    for (FactoryLevels& factory : result.levels)
        factory = {{unitLevel, unitLevel, unitLevel}, staffLevel, staffLevel, staffLevel};
    return result;
}

FloorLevels FloorLevels::Mixed() {
    FloorLevels result;
    for (int f = 0; f < FactoryTable::FactoryCount; ++f) {
        FactoryLevels& factory = result.levels[static_cast<std::size_t>(f)];
        // For f = 2 the steps 14, 23 and 32 give unit levels 15, 24 and 9.
        for (int u = 0; u < 3; ++u)
            factory.units[u] = Spread(f * 7 + u * 9, MaxUnitLevel);
        factory.guest = Spread(f * 5 + 3, MaxStaffLevel);
        factory.waiter = Spread(f * 9, MaxStaffLevel);
        factory.chef = Spread(f * 13 + 6, MaxStaffLevel);
    }
    return result;
}

FloorLevels FloorLevels::Given(const std::vector<FactoryLevels>& given, int open) {
    FloorLevels result;
    for (std::size_t f = 0; f < given.size() && f < result.levels.size(); ++f)
        result.levels[f] = given[f];
    // At least one factory stays open, so the current factory Store writes is always a valid id.
    result.open = std::clamp(open, 1, FactoryTable::FactoryCount);
    return result;
}

std::string FloorLevels::Describe(int fid) const {
    const FactoryLevels& factory = Of(fid);
    return fmt::format("units {}/{}/{} guests {} waiters {} chefs {}", factory.units[0], factory.units[1],
                       factory.units[2], factory.guest, factory.waiter, factory.chef);
}

void FloorLevels::Store(engine::PrefsStore& store) const {
    store.SetInt("KELMAR2_guideStep", kTutorialDone);
    store.SetInt(fmt::format("KELMAR2_curFactoryID_{}", kSceneId), open);
    for (int fid = 1; fid <= open; ++fid) {
        const FactoryLevels& factory = Of(fid);
        Put(store, "FactoryData_isUnlock_", fid, 1);
        Put(store, "curGuestLevel_", fid, factory.guest);
        Put(store, "curWaiterLevel_", fid, factory.waiter);
        Put(store, "curChefLevel_", fid, factory.chef);
        for (int u = 0; u < 3; ++u) {
            // Unit ids run on across factories, three to each: factory 1 has 1 to 3, factory 2 has
            // 4 to 6.
            const int uid = 3 * fid - 2 + u;
            Put(store, "UnitData_isUnlock_", uid, u == 0 || factory.units[u] > 0 ? 1 : 0);
            Put(store, "UnitData_level_", uid, factory.units[u]);
        }
    }
    store.Save();
}

} // namespace soak
