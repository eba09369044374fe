/*
 * Hands out a factory whose call declares the tree's variables, chains the nodes and returns the
 * built tree for the given owner.
 */
#include "floor/WaiterTree.h"

#include "engine/bt/TreeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "floor/WaiterTasks.h"

engine::TreeFactory WaiterTree::Factory() {
    return [](engine::TreeOwner owner) {
        // Made afresh inside the lambda, so trees from the same factory do not share one set of
        // variables.
        engine::TreeVariables variables;
        variables.Declare<engine::Ref<engine::GameObject>>(waitertasks::TargetPos);
        engine::TreeBuilder tree("waiter");
        // A branch opens with its condition leaf; when that fails, the Selector tries the next
        // Sequence, so the order of the Sequences is the order of priority.
        tree.Repeater()
            .Selector()
            .Sequence()
            .Leaf<FindProductCondition>()
            .Leaf<WaiterMoveToProductAction>()
            .Leaf<FindProductAction>()
            .Leaf<WaiterCheckoutCondition>()
            .Leaf<WaiterMoveToCheckoutAction>()
            .Leaf<WaiterAniAction>("dichu", HandOverSeconds)
            .Leaf<WaiterChectoutAction>()
            .End()
            .Sequence()
            .Leaf<FindAngryGuestCondition>()
            .Leaf<WaiterMoveToAngryAction>()
            .Leaf<FindAngryGuestAction>()
            .End()
            .Sequence()
            .Leaf<FindWantGuestCondition>()
            .Leaf<WaiterMoveToWantAction>()
            .Leaf<FindWantGuestAction>()
            .End()
            .Sequence()
            .Leaf<WaiterFreeCondition>()
            .Leaf<WaiterFreeAction>()
            .End()
            .End()
            .End();
        return tree.Build(owner, std::move(variables)).tree;
    };
}
