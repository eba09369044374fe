#pragma once
// NpcBraxilVisitor: the VIP customer as the floor's visitors have him (a pooled NPC of kind braxil); Recycle
// forgets his payment and returns him to his pool.
#include "engine/scene/Ref.h"
#include "sidegames/BraxilVisitor.h"

class NPC;

class NpcBraxilVisitor : public BraxilVisitor {
public:
    explicit NpcBraxilVisitor(NPC& npc);
    ~NpcBraxilVisitor() override;

    engine::GameObject* Object() override;
    engine::GameObject* CentrePoint() override;
    void Place(engine::Transform& layer, const engine::Transform& spot) override;
    void PlayAnimation(const std::string& name) override;
    void StopAnimation() override;
    bool AnimationIsPlaying() const override;
    void Talk(const std::string& line, bool isDelay) override;
    void SetFrameAction(std::function<void()> action) override;
    void Recycle() override;

private:
    engine::Ref<NPC> npc;
};
