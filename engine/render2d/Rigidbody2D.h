#pragma once
// Rigidbody2D: a body moved by its velocity, pulled down by gravity, slowed by drag.
// - Moves the object's world position in fixed steps (FixedUpdate), gravity -9.81 units/s² × gravityScale.
// - A kinematic body keeps its velocity: no gravity, no drag.
// - It sleeps once it has settled: slower than the sleep speed with no gravity pulling, for half a second.
//   A sleeping body does not move; setting a velocity or a force wakes it.
#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"

namespace engine {

template <class T> class ComponentFields;

class Rigidbody2D : public Behaviour {
public:
    static constexpr float kGravity = -9.81f;
    static constexpr float kSleepSpeed = 0.01f;
    static constexpr float kSleepSeconds = 0.5f;

    Vector2 Velocity() const;
    void SetVelocity(Vector2 velocity);
    void AddForce(Vector2 impulsePerMass);
    float GravityScale() const;
    void SetGravityScale(float scale);
    float Drag() const;
    void SetDrag(float drag);
    bool IsKinematic() const;
    void SetKinematic(bool kinematic);
    bool IsSleeping() const;
    void WakeUp();
    // One step of the simulation; FixedUpdate calls it with the fixed step.
    void Step(float seconds);

    static void Describe(ComponentFields<Rigidbody2D>& fields);

protected:
    void FixedUpdate() override;

private:
    Vector2 velocity;
    float gravityScale = 1.0f;
    float drag = 0.0f;
    bool kinematic = false;
    bool sleeping = false;
    float stillFor = 0.0f;
};

} // namespace engine
