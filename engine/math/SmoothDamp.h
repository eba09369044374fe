#pragma once
// SmoothDamp: one step of a critically damped spring toward a target, the settling of a camera or a value.
// - `velocity` is the caller's state between steps; start it at 0 for a move from rest.
// - The step never passes the target: a step that would overshoot lands on it and stops the velocity.
// - A smoothing time below 0.0001 s counts as 0.0001 s; a step of no time changes nothing.
namespace engine {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

} // namespace engine
