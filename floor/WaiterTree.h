#pragma once
// WaiterTree: the one place the waiters' behaviour tree is built. Each tick it tries, by priority: deliver a
// finished product (fetch it, carry it to its guest, hand it over for at most 0.6 s of game time, the guest
// pays); soothe an angry guest; take a wanting guest's order; walk back to the rest spot.
#include "engine/components/BehaviorTreeComponent.h"

class WaiterTree {
public:
    static constexpr double HandOverSeconds = 0.6;

    static engine::TreeFactory Factory();
};
