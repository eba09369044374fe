#pragma once
// BehaviorTreePhase: the world's tree phase, right after Update, ticking every enabled tree on game time.
// - Added to a world on first use (Of); BehaviorTreeComponent puts its tree here.
#include "engine/bt/BehaviorTreeSystem.h"
#include "engine/scene/System.h"

namespace engine {

class World;

class BehaviorTreePhase final : public System {
public:
    static constexpr SystemPhase kPhase = SystemPhase::AfterUpdate;

    static BehaviorTreePhase& Of(World& world);

    BehaviorTreeSystem& Trees() { return trees; }
    void Tick(const Time& time) override;

private:
    BehaviorTreeSystem trees;
};

} // namespace engine
