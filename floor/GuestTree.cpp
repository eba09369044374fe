/*
 * Builds a guest's behaviour tree: a repeated selector whose sequences are the phases of a visit.
 * A sequence ends at its first failing child, so the condition or event at its head lets the
 * selector move on to the next phase. Leaves pass each other the next target through the two
 * variables declared here.
 */
#include "floor/GuestTree.h"

#include "engine/bt/TreeBuilder.h"
#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "floor/GuestTasks.h"

engine::TreeFactory GuestTree::Factory() {
    return [](engine::TreeOwner owner) {
        // Created inside the lambda, so each guest gets its own targets. The names are the same
        // constants the leaves' Shared fields use; a variable declared under another name or type
        // would not be the one they read.
        engine::TreeVariables variables;
        variables.Declare<engine::Vector2>(guesttasks::TargetPosMoveTo);
        variables.Declare<engine::Ref<engine::Transform>>(guesttasks::TargetMoveTo);
        engine::TreeBuilder tree("guest");
        // The order of the sequences is their priority: a later phase is tried only once those
        // above it have failed.
        tree.Repeater()
            .Selector()
            .Sequence()
            .Leaf<GuestGoEnterLineCondition>()
            .Leaf<GuestGoEnterLineAction>()
            .End()
            .Sequence()
            .Leaf<GuestGoLookPosCondition>()
            .Leaf<GuestMoveToLookPosAction>()
            .Leaf<GuestGoLookPosAction>()
            .End()
            .Sequence()
            .Leaf<GuestAngryCondition>()
            .Leaf<GuestAngryAction>()
            .End()
            .Sequence()
            .Leaf<GuestMishuAction>()
            .Leaf<GuestDisappointAction>()
            .End()
            .Sequence()
            .Leaf<GuestAnxiousCondition>()
            .Leaf<GuestAnxiousAction>()
            .End()
            .Sequence()
            .HasReceivedEvent("jiezhang")
            .Leaf<GuestMoveToOutAction>()
            .End()
            .Sequence()
            .Leaf<GuestOutLineConditoion>()
            .Leaf<GuestMoveInOurLineAction>()
            .End()
            .Sequence()
            .HasReceivedEvent("shangche")
            .Leaf<GuestTicheAction>()
            .End()
            .Sequence()
            .Leaf<GuestLeaveCondition>()
            .Leaf<GuestMoveToLeaveAction>()
            .Leaf<GuestLeaveAction>()
            .End()
            .End()
            .End();
        return tree.Build(owner, std::move(variables)).tree;
    };
}
