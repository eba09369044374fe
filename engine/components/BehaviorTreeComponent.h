#pragma once
// BehaviorTreeComponent: a behaviour tree that runs for its object.
// - The tree is built once, at Awake, by the factory; its owner is the GameObject (tasks ask
//   Owner().As<GameObject>()). A failed build leaves no tree (the builder logged why).
// - Active and enabled: the tree is enabled in the world's tree phase. Deactivation or disabling pauses it
//   with its state: on return the running task resumes without a new OnStart.
// - Destruction stops the tree (the running task gets OnEnd) and takes it out of the phase.
// - A copy (an instantiated clone) builds its own tree from the same factory.
#include "engine/bt/BehaviorTree.h"
#include "engine/scene/Behaviour.h"

#include <functional>
#include <memory>

namespace engine {

// Builds the tree (TreeBuilder(...).Build(owner, variables).tree); null when the build failed.
// (This header leaves TreeBuilder out, so that a file may use both trees and coroutine waits.)
using TreeFactory = std::function<std::unique_ptr<BehaviorTree>(TreeOwner owner)>;

class BehaviorTreeComponent : public Behaviour {
public:
    explicit BehaviorTreeComponent(TreeFactory factory);
    BehaviorTreeComponent(const BehaviorTreeComponent& other);
    ~BehaviorTreeComponent() override;

    // Null before Awake and after a failed build.
    BehaviorTree* Tree() const { return tree.get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    TreeFactory factory;
    std::unique_ptr<BehaviorTree> tree;
};

} // namespace engine
