#pragma once
// FloorSpots: the look spots and product spots of one floor, as its guests and waiters look for them. It reads the
// floor's stations, spots and walkway as the scene gave them, through references into the floor it lives in.
// - GetFreeLookPos draws among the free spots of the unlocked stations, in station order, an index from 0 to
//   n - 2, so the last one only when it is alone; a spot the guests' start node has no route to is never
//   offered (logged). In the tutorial's first stage it is the first station's first spot, free or not.
// - FindAngryPos / FindWantPos: the first spot in lookPosList order whose guest has that mood and that no waiter
//   has taken. FindProductPos: the first waiting product of a station whose guest is anxious, else the first.
// - Every lookup answers null when nothing fits.
#include "engine/scene/Ref.h"

#include <vector>

enum class EnGuestMood;
class KeyPos;
class LookPos;
class MainPathController;
class UnitItem;

class FloorSpots {
public:
    FloorSpots(const int& factoryID, const std::vector<engine::Ref<UnitItem>>& stations,
               std::vector<engine::Ref<LookPos>>& spots, const engine::Ref<MainPathController>& paths);

    LookPos* GetFreeLookPos() const;
    LookPos* GetLookPos(int index) const;
    LookPos* FindAngryPos() const;
    LookPos* FindWantPos() const;
    KeyPos* FindProductPos() const;
    void RandomSortlookPosList();
    UnitItem* GetUnitItem(int uid) const;

private:
    LookPos* FindPosWithMood(EnGuestMood mood) const;
    bool IsReachable(const LookPos& spot) const;

    const int& factoryID;
    const std::vector<engine::Ref<UnitItem>>& stations;
    std::vector<engine::Ref<LookPos>>& spots;
    const engine::Ref<MainPathController>& paths;
};
