#pragma once
// GuestController: one customer on a factory floor, from the entry line to its vehicle. It holds the guest's
// state and performs every mood change, the tap, the soothing, the order and the payment; its behaviour tree
// (GuestTree) walks it and times its moods.
// - Moods set their tint on the guest's mood sprite (the first sprite renderer among its children): none
//   white, want yellow, angry red, disappoint gray, satisfied green, wait blue, anxious (0.57, 0, 1); look and
//   finish keep it; DoAnwei, DoAngleXiaDan and Disappoint_angle keep it too.
// - A tap (OnClick): an angry guest is soothed and orders at once; a wanting one orders; other moods ignore it.
// - Jiezhang pays the unit's sell price (50 in the tutorial's second and third stages, and for a price of
//   zero) into the scene's coins and lifetime total, raises the factory's total (outside those stages), flies
//   coins and floats the price when the guest's factory is shown (always in those stages), and drops a star or,
//   with the secretary, adds one to the meter.
// - The delayed order after soothing (DoAngleXiaDan, 2 s of game time) applies only while the guest still
//   waits, so a guest served within those 2 s stays paid.
// - The bubble hides 3 s (game time) after the last delayed line; a new one cancels the pending hide.
// - Pause keeps the tree's state and the tweens; StopBehaviorTree resets the tree (next Play starts at its root).
// - Facing is the x-scale of the figure's armature: UpdateDir, LookAt, LookAt_Path.
#include "engine/coro/Coroutine.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Vector.h"
#include "engine/ui/PointerEvents.h"
#include "floor/EmRoleFeelType.h"
#include "floor/EnGuestMood.h"
#include "floor/GuestLine.h"

#include <string>
#include <vector>

namespace engine {
class BehaviorTree;
class BehaviorTreeComponent;
class GameObject;
class SpriteRenderer;
template <class T> class ComponentFields;
} // namespace engine
class FactoryItem;
class LookPos;
class RoleArmatureInfo;
class RoleFeelTalkPanel;
class RoleInScreen;
class UnitItem;

class GuestController : public engine::Behaviour, public engine::PointerClickHandler {
public:
    static constexpr int GuidePriceStageFrom = 2;
    static constexpr int GuidePriceStageTo = 3;
    static constexpr int GuidePrice = 50;
    static constexpr int AfterTutorialStage = 11;
    static constexpr double BubbleHideDelay = 3;
    static constexpr double SoothedOrderDelay = 2;

    // First and together: what the tree's tasks read on every tick, so that a tick touches few cache lines.
    EnGuestMood curGuestMood = EnGuestMood::none;
    float MoveSpeed = 1;
    engine::Ref<FactoryItem> factoryItem;
    GuestLine::Ticket lineTicket; // its place in the floor's line it stands in
    engine::Vector3 targetPos;
    engine::Ref<LookPos> lookPos;

    int guestID = 0;
    engine::Ref<RoleFeelTalkPanel> feelTalkPanel;
    engine::Ref<engine::GameObject> FeelBorder;
    int unitID_tiche = 0;
    engine::Ref<engine::BehaviorTreeComponent> bTree;
    engine::Ref<engine::SpriteRenderer> sprite;

    RoleArmatureInfo* roleInfo();
    RoleInScreen* ris();
    engine::BehaviorTree* Tree() const;

    // --- life and motion
    void ReSetup();
    void Show();
    void Hide();
    void Pause();
    void Play();
    void StopBehaviorTree();
    void Leave();
    void Run();
    void Hold();
    static float GetPathLength(const std::vector<engine::Vector3>& path);
    void UpdateDir(int dir);
    void LookAt(engine::Vector3 pos);
    void LookAt_Path(engine::Vector3 pos);

    // --- moods and bubbles
    void Want();
    void Angry();
    void Anxious();
    void Disappoint();
    void Disappoint_angle();
    void Satisfied();
    void Xiadan();
    void Feeling_product();
    void Talk(const std::string& talk, bool isDelay, bool isAngry);
    void Feeling(EmRoleFeelType feel, bool isDelay);
    void ShowFeelTalkPanel();
    void HideFeelTalkPanel();
    std::string getTalk(int type) const;
    void setAngrySlot();
    void setNoAngrySlot();

    // --- serving and paying
    void OnClick();
    void DoAnwei();
    void DoAngleXiaDan();
    void DoXiaDan();
    void Jiezhang();
    void DoJiezhang();

    bool IsPaused() const { return paused; }
    int FactoryID() const;

    void OnPointerClick(const engine::PointerEventData& event) override;

    static void Describe(engine::ComponentFields<GuestController>& fields);

protected:
    void Awake() override;
    void Start() override;

private:
    void SetMood(EnGuestMood mood);
    void Tint(engine::Color color);
    void SetHeadDisplay(bool angry);
    void DelayedHide();
    void CancelDelayedHide();
    void PlaceOrder(int task);
    void ShowGuideWaitLine() const;
    void Pay(const UnitItem* station);
    void DropStar(const UnitItem* station);
    void AddMeterStar();
    bool StarMayCome() const;
    engine::Coroutine HideLater();
    engine::Coroutine WantAgainLater();
    engine::Coroutine OrderLater();

    engine::Ref<RoleArmatureInfo> _roleInfo;
    engine::Ref<RoleInScreen> _ris;
    engine::CoroutineId hideSequence = 0;
    bool paused = false;
};
