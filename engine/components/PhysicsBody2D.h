#pragma once
// PhysicsBody2D: what the game asks of a 2D physics body. The 2D module's rigid body provides it.
// - Sleeping: the body has come to rest and the simulation no longer moves it.
#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"

namespace engine {

class PhysicsBody2D : public Component {
public:
    virtual bool IsSleeping() const = 0;
    virtual void SetVelocity(Vector2 velocity) = 0;
};

} // namespace engine
