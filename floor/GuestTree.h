#pragma once
// GuestTree: the one place the guests' behaviour tree is built. Each tick it tries, in this order, the phase the
// guest's mood allows: step up the entry line; from its head to a free look spot (want or leave); wanting until
// angry; angry: soothed by the secretary, or after lingering 5 s of game time (cut short by a soothing) it leaves
// disappointed; waiting until anxious; paid ("jiezhang") to the exit line; up the exit line; boarding ("shangche"); the
// leave path.
#include "engine/components/BehaviorTreeComponent.h"

class GuestTree {
public:
    static engine::TreeFactory Factory();
};
