#pragma once
// ChefController: a maker at a unit station. The station hands it an order (BeginMake); a ring fills over the
// make time and, when full, chef_make_complete "21" announces the product for that look spot, once per make.
// - Make time: makeSpeed = 10 / (1 + chef bonus) seconds (UpdateMakeSpeed, also the animation speed); 2 s in the
//   tutorial's second and third stages; × 0.67 while the secretary works. A level change during a make counts
//   from the next product.
// - The make runs on unscaled time (the frenzy does not shorten it) under the tween id tweenID; Pause and Play
//   stop and resume it there. The floor's off-screen pause does not reach chefs: an off-screen make completes.
// - The fire shows only while the chef is on screen and making; the spark runs once round the ring.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Vector.h"

#include <string>

namespace engine {
class GameObject;
class Image;
class ParticleSystem;
template <class T> class ComponentFields;
} // namespace engine
class FactoryItem;
class RoleArmatureInfo;
class RoleInScreen;
class RoleUpgradeEffect;

class ChefController : public engine::Behaviour {
public:
    static constexpr float BaseMakeTime = 10;
    static constexpr float GuideMakeTime = 2;
    static constexpr float MishuMakeFactor = 0.67f;
    static constexpr float RingRadius = 12;

    int unitID = 0;
    int index = 0;
    bool IsMaking = false;
    engine::Ref<FactoryItem> factoryItem;
    engine::Ref<RoleUpgradeEffect> roleUpgradeEffect;
    float makeSpeed = BaseMakeTime;
    engine::Ref<engine::Image> pregress_bg;
    engine::Ref<engine::Image> img_progress;
    engine::Ref<engine::GameObject> fireEffect;
    engine::Ref<engine::ParticleSystem> effect;
    std::string workAniName = "work";
    std::string holdAniName = "hold";
    std::string tweenID;
    int lookPosIndex = -1;

    RoleArmatureInfo* roleInfo();
    RoleInScreen* ris();

    void UpdateMakeSpeed(float percentage);
    void BeginMake(int lookPosIndex);
    void Pause();
    void Play();
    void PlayUpgradeEffect();
    // The make time the next BeginMake uses.
    float MakeDuration() const;
    static engine::Vector2 CircularPos(float angle);

    static void Describe(engine::ComponentFields<ChefController>& fields);

protected:
    void Awake() override;
    void Start() override;

private:
    int FactoryID() const;
    void OnMakeUpdate(float progress);
    void OnMakeComplete();
    void ShowFire(bool shown);
    void SetRingVisible(bool visible);

    engine::Ref<RoleArmatureInfo> _roleInfo;
    engine::Ref<RoleInScreen> _ris;
};
