#pragma once
// ModelController: the figure of one manager, standing at the unit the manager works at.
// - ManagerID names the manager; it is set in the figure's template.
// - SetSprite shows the manager's photo on modelSprite when the figure has one; the figure does so when it
//   starts, so a template names only its manager.
// - UpdateDir faces the figure right (horizontal scale 1) for a positive dir and mirrored (-1) otherwise.
// - Pause and Play do nothing: the figure's own animation runs on.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class SpriteRenderer;
template <class T> class ComponentFields;
} // namespace engine

class ModelController : public engine::Behaviour {
public:
    int ManagerID = 0;
    engine::Ref<engine::SpriteRenderer> modelSprite;

    void SetSprite();
    void UpdateDir(int dir);
    void Pause() {}
    void Play() {}

    static void Describe(engine::ComponentFields<ModelController>& fields);

protected:
    void Start() override;
};
