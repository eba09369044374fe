#pragma once
// RoleArmatureInfo: a character's armature and the names of the face and eye pictures others swap in.
// - headSolt / eyeSolt name the armature's slots "head" and "eye" when it has them (empty otherwise); taken
//   when the character is created and again when it starts.
// - When it starts, with a body: all its animations stop and the picture paths are derived: with no PathName,
//   the angry and normal faces are angryName and noAngryName and the eyes "eye" and "eyeclosed"; otherwise each
//   is "PathName/name".
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <string>

namespace engine {
class ArmatureComponent;
template <class T> class ComponentFields;
} // namespace engine

class RoleArmatureInfo : public engine::Behaviour {
public:
    engine::Ref<engine::ArmatureComponent> armature;
    std::string SkeletonDataName;
    std::string AmatureName;
    std::string PathName;
    std::string angryName;
    std::string noAngryName;
    std::string angryPathName;
    std::string noAngryPathName;
    std::string eyeOpenPathName;
    std::string eyeClosePathName;
    std::string headSolt;
    std::string eyeSolt;

    static void Describe(engine::ComponentFields<RoleArmatureInfo>& fields);

protected:
    void Awake() override;
    void Start() override;

private:
    bool TakeSlots();
    std::string PicturePath(const std::string& name) const;
};
