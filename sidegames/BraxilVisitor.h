#pragma once
// BraxilVisitor: the VIP customer's body on the shop floor, as his panel drives it.
// - Made by the floor's visitors when they offer one (UiLinks::GetBraxilNPC), else a BraxilFigure.
// - Recycle takes the body off the floor (back to its pool); after it the visitor is not used again. Every call
//   on a body whose object has gone does nothing.
#include <functional>
#include <string>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

class BraxilVisitor {
public:
    virtual ~BraxilVisitor() = default;

    // Null once the body's object has gone.
    virtual engine::GameObject* Object() = 0;
    // The point his payments fly from.
    virtual engine::GameObject* CentrePoint() = 0;
    // Makes him a child of `layer` standing at the world position of `spot`.
    virtual void Place(engine::Transform& layer, const engine::Transform& spot) = 0;
    virtual void PlayAnimation(const std::string& name) = 0;
    virtual void StopAnimation() = 0;
    virtual bool AnimationIsPlaying() const = 0;
    // A line in his bubble, hidden again after 3 s when `isDelay`.
    virtual void Talk(const std::string& line, bool isDelay) = 0;
    // Runs on every "start" frame event of his body.
    virtual void SetFrameAction(std::function<void()> action) = 0;
    virtual void Recycle() = 0;
};
