/*
 * Moves an object by its velocity in fixed steps and stops the work once it has settled. Step
 * changes the velocity first and then moves with the new value. The setters for velocity, gravity
 * and kinematic state, and AddForce, end in WakeUp, which also restarts the stillness timer.
 */
#include "engine/render2d/Rigidbody2D.h"

#include "engine/res/ComponentFields.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>

namespace engine {

Vector2 Rigidbody2D::Velocity() const {
    return velocity;
}

void Rigidbody2D::SetVelocity(Vector2 value) {
    velocity = value;
    WakeUp();
}

void Rigidbody2D::AddForce(Vector2 impulsePerMass) {
    velocity = velocity + impulsePerMass;
    WakeUp();
}

float Rigidbody2D::GravityScale() const {
    return gravityScale;
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale = scale;
    WakeUp();
}

float Rigidbody2D::Drag() const {
    return drag;
}

// No wake-up is needed: falling asleep zeroes the velocity, so drag has nothing to slow.
void Rigidbody2D::SetDrag(float value) {
    drag = std::max(0.0f, value);
}

bool Rigidbody2D::IsKinematic() const {
    return kinematic;
}

void Rigidbody2D::SetKinematic(bool value) {
    kinematic = value;
    WakeUp();
}

bool Rigidbody2D::IsSleeping() const {
    return sleeping;
}

void Rigidbody2D::WakeUp() {
    sleeping = false;
    stillFor = 0;
}

void Rigidbody2D::Step(float seconds) {
    if (sleeping) return;
    const bool pulled = !kinematic && gravityScale != 0;
    if (!kinematic) {
        velocity.y += kGravity * gravityScale * seconds;
        // Dividing, rather than subtracting, keeps a large drag from reversing the motion: drag 1
        // over 0.02 s scales by 1/1.02, about 0.98.
        velocity = velocity * (1.0f / (1.0f + drag * seconds));
    }
    Transform& transform = GetTransform();
    const Vector3 at = transform.Position();
    transform.SetPosition({at.x + velocity.x * seconds, at.y + velocity.y * seconds, at.z});
    const float speed = std::hypot(velocity.x, velocity.y);
    // One fast or gravity-pulled step starts the wait again, so only unbroken stillness leads to
    // sleep.
    stillFor = (!pulled && speed < kSleepSpeed) ? stillFor + seconds : 0.0f;
    if (stillFor >= kSleepSeconds) {
        sleeping = true;
        velocity = {};
    }
}

void Rigidbody2D::FixedUpdate() {
    Step(static_cast<float>(GetWorld().GetTime().DeltaTime()));
}

void Rigidbody2D::Describe(ComponentFields<Rigidbody2D>& fields) {
    fields.Setting("velocity", &Rigidbody2D::velocity)
        .Setting("gravityScale", &Rigidbody2D::gravityScale)
        .Setting("drag", &Rigidbody2D::drag)
        .Setting("kinematic", &Rigidbody2D::kinematic);
}

} // namespace engine
