#pragma once
// NPC: a special visitor standing on a shop floor (a complainer, an investor, the rival...), pooled by NpcManager.
// - Its body is the armature of the RoleArmatureInfo on the same object; UpdateBody builds another from a
//   skeleton data set by name and swaps it in, or keeps the old one when the build fails.
// - Animations asked by name through RoleInScreen (Walk, Hold) play only on screen; PlayAnimation plays at once.
// - The bubble: Talk and Feeling show it; with isDelay it hides 3 s later on game time, a new delayed call
//   restarting the wait. Hiding it cancels a pending hide.
// - Its first Start plays the animation asked for before it (the figure's own Start stops its body): on the
//   templates it comes after RoleArmatureInfo.
// - A VIP visitor (braxil) with a body runs eventFrameAction on each of its body's "start" frame events while
//   it is active; other kinds do not listen.
// - A pointer lifted on it is a tap, unless the pointer is over the interface, the floors are sliding or a page
//   is open. The tap opens its kind's page by name; the investor, tipster and host then leave the floor. The
//   investor's and complainer's pages are given the sprite of this visitor's face, as their kinds come in
//   several bodies.
#include "engine/base/Connection.h"
#include "engine/coro/Coroutine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Vector.h"
#include "engine/ui/PointerEvents.h"
#include "floor/EmNPCType.h"
#include "floor/EmRoleFeelType.h"

#include <functional>
#include <string>

namespace engine {
class Armature;
class Transform;
template <class T> class ComponentFields;
} // namespace engine
class NPCProgressBar;
class RoleArmatureInfo;
class RoleFeelTalkPanel;
class RoleInScreen;

class NPC : public engine::Behaviour, public engine::PointerUpHandler {
public:
    static constexpr float TalkHideSeconds = 3;

    EmNPCType npcType = EmNPCType::touzi;
    engine::Ref<RoleFeelTalkPanel> feelTalkPanel;
    engine::Ref<engine::Transform> centos_pos;
    engine::Ref<NPCProgressBar> progressBar;
    std::function<void()> eventFrameAction;

    RoleArmatureInfo* roleInfo();
    RoleInScreen* ris();

    // --- body and animations
    void PlayAnimation(const std::string& aniName);
    void StopAnimation();
    bool AnimationIsPlaying();
    // Builds a body from the skeleton data set `body`; false (old body kept) when it cannot be built.
    bool UpdateBody(const std::string& body);
    void Move(engine::Vector3 pos);
    void Walk();
    void Hold();
    void Play() {}
    void Pause() {}
    // Plays "hold" at the end of this frame, after the frame's other animation requests.
    void HoldAtEndOfFrame();

    // --- bubble and bar
    void SetProgress(float t);
    void Talk(const std::string& talk, bool isDelay);
    void Feeling(EmRoleFeelType feel, bool isDelay);
    void ShowFeelTalkPanel();
    void HideFeelTalkPanel();
    void Show_touziRen();

    // --- the tap
    void OnPointerUp(const engine::PointerEventData& event) override;
    // Whether a tap now reaches the floor's visitors.
    static bool TapReachesFloor();

    static void Describe(engine::ComponentFields<NPC>& fields);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    engine::Armature* Body();
    void ListenToFrameEvents();
    void DelayedHide();
    void CancelDelayedHide();
    engine::Coroutine HideLater();
    engine::Coroutine HoldLater();
    void OnClickPaopao();

    engine::Ref<RoleArmatureInfo> _roleInfo;
    engine::Ref<RoleInScreen> _ris;
    engine::Connection frameEvents;
    engine::CoroutineId hideSequence = 0;
};
