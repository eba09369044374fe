#pragma once
// BraxilFigure: the VIP customer built straight from his figure "npc_braxil", for a floor whose visitors offer no
// body of their own: the armature on the floor's sorting, the payments' point above his waist, no bubble (his
// lines are dropped). Recycle destroys the object.
#include "engine/base/Connection.h"
#include "engine/scene/Ref.h"
#include "sidegames/BraxilVisitor.h"

namespace engine {
class ArmatureComponent;
class World;
} // namespace engine

class BraxilFigure : public BraxilVisitor {
public:
    static constexpr const char* Figure = "npc_braxil";

    explicit BraxilFigure(engine::World& world);
    ~BraxilFigure() override;

    engine::GameObject* Object() override;
    engine::GameObject* CentrePoint() override;
    void Place(engine::Transform& layer, const engine::Transform& spot) override;
    void PlayAnimation(const std::string& name) override;
    void StopAnimation() override;
    bool AnimationIsPlaying() const override;
    void Talk(const std::string&, bool) override {}
    void SetFrameAction(std::function<void()> action) override;
    void Recycle() override;

private:
    engine::Ref<engine::GameObject> object;
    engine::Ref<engine::GameObject> centre;
    engine::Ref<engine::ArmatureComponent> body;
    engine::Connection frameEvents;
};
