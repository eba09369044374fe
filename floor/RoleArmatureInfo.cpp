/*
 * Finds an armature's head and eye slots and builds the picture paths for the face and eyes. Awake
 * and Start both go through TakeSlots, and only Start goes on to stop the animations and fill the
 * paths.
 */
#include "floor/RoleArmatureInfo.h"

#include "engine/components/ArmatureComponent.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"

void RoleArmatureInfo::Describe(engine::ComponentFields<RoleArmatureInfo>& fields) {
    fields.Bind("armature", &RoleArmatureInfo::armature)
        .Setting("SkeletonDataName", &RoleArmatureInfo::SkeletonDataName)
        .Setting("AmatureName", &RoleArmatureInfo::AmatureName)
        .Setting("PathName", &RoleArmatureInfo::PathName)
        .Setting("angryName", &RoleArmatureInfo::angryName)
        .Setting("noAngryName", &RoleArmatureInfo::noAngryName);
}

bool RoleArmatureInfo::TakeSlots() {
    // On failure the slot names stay as they were.
    if (!armature || !armature->GetArmature().IsBuilt()) return false;
    const engine::Armature& body = armature->GetArmature();
    headSolt = body.HasSlot("head") ? "head" : "";
    eyeSolt = body.HasSlot("eye") ? "eye" : "";
    return true;
}

std::string RoleArmatureInfo::PicturePath(const std::string& name) const {
    return PathName.empty() ? name : PathName + "/" + name;
}

void RoleArmatureInfo::Awake() {
    // The result is ignored because the armature may not be built yet; Start tries again.
    TakeSlots();
}

void RoleArmatureInfo::Start() {
    // Without a built armature the four picture paths stay unset, since nothing here retries after
    // Start.
    if (!TakeSlots()) return;
    armature->GetArmature().Stop();
    angryPathName = PicturePath(angryName);
    noAngryPathName = PicturePath(noAngryName);
    eyeOpenPathName = PicturePath("eye");
    eyeClosePathName = PicturePath("eyeclosed");
}
