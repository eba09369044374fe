/*
 * Passes a visitor's calls on to one pooled NPC held through a Ref, and answers with nothing, null
 * or false when that NPC is no longer there.
 */
#include "sidegames/NpcBraxilVisitor.h"

#include "core/GeneralUtils.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "floor/NPC.h"

NpcBraxilVisitor::NpcBraxilVisitor(NPC& npc) : npc(npc) {}

NpcBraxilVisitor::~NpcBraxilVisitor() {
    Recycle();
}

engine::GameObject* NpcBraxilVisitor::Object() {
    return npc ? &npc->GetGameObject() : nullptr;
}

engine::GameObject* NpcBraxilVisitor::CentrePoint() {
    // An NPC without a centos_pos is centred on its own object.
    if (npc && npc->centos_pos) return &npc->centos_pos->GetGameObject();
    return Object();
}

void NpcBraxilVisitor::Place(engine::Transform& layer, const engine::Transform& spot) {
    if (!npc) return;
    npc->GetTransform().SetParent(&layer, false);
    npc->GetTransform().SetPosition(spot.Position());
}

void NpcBraxilVisitor::PlayAnimation(const std::string& name) {
    if (npc) npc->PlayAnimation(name);
}

void NpcBraxilVisitor::StopAnimation() {
    if (npc) npc->StopAnimation();
}

bool NpcBraxilVisitor::AnimationIsPlaying() const {
    return npc && npc->AnimationIsPlaying();
}

void NpcBraxilVisitor::Talk(const std::string& line, bool isDelay) {
    // An empty line stops here and does not reach the NPC.
    if (npc && !line.empty()) npc->Talk(line, isDelay);
}

void NpcBraxilVisitor::SetFrameAction(std::function<void()> action) {
    if (npc) npc->eventFrameAction = std::move(action);
}

void NpcBraxilVisitor::Recycle() {
    if (!npc) return;
    // Cleared before pooling, so the action of this visit cannot fire for the NPC's next use.
    npc->eventFrameAction = nullptr;
    GeneralUtils::RecylseToPool(npc->GetGameObject(), true);
    // Lets the destructor run after an explicit Recycle without pooling the NPC twice.
    npc = nullptr;
}
