/*
 * Pulls a set of pieces onto one vertical axis and tweens them back out to where they stood,
 * pairing objs with objs_pos by index.
 */
#include "economy/FactoryStageObjFix.h"

#include "engine/components/TransformTweens.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/Transform.h"

void FactoryStageObjFix::Describe(engine::ComponentFields<FactoryStageObjFix>& fields) {
    fields.Bind("objs", &FactoryStageObjFix::objs);
}

void FactoryStageObjFix::Awake() {
    Record();
}

void FactoryStageObjFix::Record() {
    objs_pos.clear();
    // An empty reference still gets a zero entry; skipping it would shift every later piece onto
    // its neighbour's place.
    for (const auto& piece : objs)
        objs_pos.push_back(piece ? piece->LocalPosition() : engine::Vector3{});
}

void FactoryStageObjFix::ToCenter() {
    // Must come before the move, or the gathered positions would be recorded as the places to
    // return to.
    if (objs_pos.empty()) Record();
    for (const auto& piece : objs) {
        if (piece) piece->SetLocalPosition({0, piece->LocalPosition().y, 0});
    }
}

void FactoryStageObjFix::PlayEffect(float delay) {
    // Both bounds count, because objs is public and may have changed length since Record.
    for (std::size_t i = 0; i < objs.size() && i < objs_pos.size(); ++i) {
        if (objs[i]) engine::DOLocalMove(*objs[i], objs_pos[i], SpreadSeconds).SetDelay(delay).SetUpdate(true);
    }
}
