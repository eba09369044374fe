#pragma once
// WaiterController: one waiter of a floor, switched on and off by the factory's waiter level. Its behaviour
// tree (WaiterTree) takes orders, fetches finished products from the key places and carries them to their
// guests, who pay at the hand-over.
// - MoveSpeed is 1 + the waiter speed bonus (UpdateMoveSpeed), also its animation speed.
// - Move walks a path of points on game time at MoveSpeed, facing each point (LookAt: -1 when the point lies to
//   the right, else +1, as the x-scale of the waiter); it walks with walk2 while carrying, else walk1.
// - Reservations: SetLookPos / SetKeyPos mark the spot's IsHaveWaiter and hold it (releasing the one held
//   before); ReleaseLookPos / ReleaseKeyPos clear the mark and forget the spot.
// - Pause keeps the tweens and the tree's state; Play resumes the tweens and, when asked, the tree.
// - FixFreePos: on a screen taller than the design (ScreenHeight2D above 11.36) the waiter moves vertically
//   in proportion, ScreenHeight2D × ±0.5 × |waiter y − factory y| / 5.68 from the factory's y; its rest spot
//   free_pos is where it then stands.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Vector.h"

#include <string>
#include <vector>

namespace engine {
class BehaviorTree;
class BehaviorTreeComponent;
template <class T> class ComponentFields;
} // namespace engine
class FactoryItem;
class KeyPos;
class LookPos;
class MainNode;
class RoleArmatureInfo;
class RoleFeelTalkPanel;
class RoleInScreen;
class RoleUpgradeEffect;

class WaiterController : public engine::Behaviour {
public:
    engine::Ref<FactoryItem> factoryItem;
    engine::Ref<engine::BehaviorTreeComponent> bTree;
    engine::Ref<RoleFeelTalkPanel> feelTalkPanel;
    engine::Ref<RoleUpgradeEffect> roleUpgradeEffect;
    engine::Vector3 targetPos;
    float MoveSpeed = 1;
    engine::Ref<KeyPos> TargetKeyPos;
    engine::Ref<LookPos> TargetLookPos;
    engine::Vector3 free_pos;
    std::string walk1 = "walk1";
    std::string walk2 = "walk2";
    engine::Ref<MainNode> backNode;
    bool isTakeProduct = false;

    RoleArmatureInfo* roleInfo();
    RoleInScreen* ris();
    engine::BehaviorTree* Tree() const;
    bool IsTakeProduct() const { return isTakeProduct; }

    void FixFreePos();
    void UpdateMoveSpeed(float percentage);
    void Hold();
    void Walk();
    void Walk_key();
    void Dichu();
    void Stop();
    void Move(const std::vector<engine::Vector3>& movePath, bool isHaveKey);
    void LookAt(engine::Vector3 pos);
    void SetDir(int dir);
    void SetLookPos(LookPos& pos);
    void ReleaseLookPos();
    void SetKeyPos(KeyPos& pos);
    void ReleaseKeyPos();
    void Pause();
    void Play(bool btree);
    void PlayUpgradeEffect();

    bool IsPaused() const { return paused; }

    static void Describe(engine::ComponentFields<WaiterController>& fields);

protected:
    void Awake() override;
    void Start() override;

private:
    void PlayAni(const std::string& name);
    void SetAnimationSpeed(float speed);

    engine::Ref<RoleArmatureInfo> _roleInfo;
    engine::Ref<RoleInScreen> _ris;
    bool paused = false;
};
