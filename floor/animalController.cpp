/*
 * Runs an animal's idling, wandering, blinking and hand-off from a per-frame update, tweens and
 * animation events. The parts share curAct: the move timer counts only while it names an idle, so
 * a walk or a hand-off holds wandering back until playHold sets an idle again. Position tweens and
 * the pop-in's scale tween have separate keys, so one can be killed without the other. Start has
 * to subscribe to the armature's Complete event before the end of "xizou2" can reach
 * xizouCallback.
 */
#include "floor/animalController.h"

#include "engine/components/ArmatureComponent.h"
#include "engine/components/TransformTweens.h"
#include "engine/components/TweenSystem.h"
#include "engine/coro/Wait.h"
#include "engine/platform/Random.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Armature.h"
#include "floor/AutoUpdateSortingOrder.h"
#include "floor/FloorParts.h"
#include "floor/RoleInScreen.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float kBlinkSpanMin = 2, kBlinkSpanMax = 6;
constexpr float kMoveSpanMin = 5, kMoveSpanMax = 10;
// Equal to the starting values of time_blink_span and time_move_span in the class, so a reused
// animal waits as long as a new one.
constexpr float kFirstBlinkSpan = 6, kFirstMoveSpan = 3;

// Uniform over the unit disc.
engine::Vector2 RandomInsideUnitCircle() {
    engine::Random& random = engine::Random::Global();
    // The square root evens out the density, because area grows with the square of the radius: a
    // draw of 0.25 gives r = 0.5, and the disc of that radius holds a quarter of the area.
    const float r = std::sqrt(random.Range(0.0f, 1.0f));
    const float angle = random.Range(0.0f, 2 * std::numbers::pi_v<float>);
    return {r * std::cos(angle), r * std::sin(angle)};
}

} // namespace

void animalController::Describe(engine::ComponentFields<animalController>& fields) {
    fields.Setting<int>("unitID", &animalController::unitID)
        .Setting<int>("stage", &animalController::stage)
        .Setting<float>("radius", &animalController::radius)
        .Setting<std::string>("SkeletonDataName", &animalController::SkeletonDataName)
        .Setting<std::string>("AmatureName", &animalController::AmatureName)
        .Setting<std::string>("PathName", &animalController::PathName)
        .Setting<std::string>("eye2", &animalController::eye2)
        .Setting<int>("hole_num", &animalController::hole_num)
        .Bind<engine::ArmatureComponent>("armature_animal", &animalController::armature_animal);
}

const void* animalController::ScaleKey() const {
    return engine::TweenKey(*this);
}

RoleInScreen* animalController::ris() {
    return SiblingOnce(_ris, *this);
}

// Null until the armature is built, which the callers take as nothing to do.
engine::Armature* animalController::Body() const {
    return armature_animal && armature_animal->GetArmature().IsBuilt() ? &armature_animal->GetArmature() : nullptr;
}

void animalController::Awake() {
    // Wander targets are measured from this point and not from the current position, so repeated
    // walks cannot drift away.
    centorPos = GetTransform().LocalPosition();
}

void animalController::Start() {
    engine::Armature* body = Body();
    if (!body) return;
    body->Stop();
    changeEyeSolt1();
    completeHook = body->Subscribe(engine::ArmatureEventType::Complete,
                                   [this](const engine::ArmatureEvent& event) { OnBodyComplete(event.animation); });
    playHold();
}

void animalController::Update() {
    if (!Body()) return;
    const RoleInScreen* role = ris();
    isInScreen = role && role->IsInScreen();
    // Off screen both timers stand still and later go on from where they were, so no blinks or
    // walks pile up.
    if (!isInScreen) return;
    const float dt = static_cast<float>(GetWorld().GetTime().UnscaledDeltaTime());
    if (!eyeSolt.empty()) {
        time_blink += dt;
        if (time_blink >= time_blink_span) {
            time_blink = 0;
            Blink();
            time_blink_span = engine::Random::Global().Range(kBlinkSpanMin, kBlinkSpanMax);
        }
    }
    // Matches "hold", "hold1" and "hold2", but not "walk", "xizou1" or the empty string that
    // Xizou_2 leaves.
    if (curAct.find("hold") != std::string::npos) {
        time_move += dt;
        if (time_move >= time_move_span) {
            time_move = 0;
            // The wait is drawn now but counts from the end of the walk, which zeroes time_move
            // again: a span of 7 starts the next walk about 10 s after this one if the animal
            // stays on screen.
            time_move_span = engine::Random::Global().Range(kMoveSpanMin, kMoveSpanMax);
            RandomMove();
        }
    }
}

void animalController::playHold() {
    if (!Body()) return;
    if (hole_num == 1) {
        curAct = "hold";
    } else {
        // The integer Range leaves out its upper bound, so 0 to 4 give "hold2" and 5 to 9 give
        // "hold1", an even chance.
        curAct = engine::Random::Global().Range(0, 10) < 5 ? "hold2" : "hold1";
        isXizou_ing = false;
    }
    if (RoleInScreen* role = ris()) role->PlayAni(curAct, -1);
}

void animalController::playMove() {
    if (!Body()) return;
    curAct = "walk";
    isXizou_ing = false;
    if (RoleInScreen* role = ris()) role->PlayAni(curAct, -1);
}

// Mirrors the animal through a negative x scale; an x equal to its own gives the mirrored side.
// The whole scale is written, so any other size is lost.
void animalController::LookAt(float x, float) {
    GetTransform().SetLocalScale(x > GetTransform().LocalPosition().x ? engine::Vector3{1, 1, 1}
                                                                      : engine::Vector3{-1, 1, 1});
}

void animalController::RandomMove() {
    playMove();
    const engine::Vector2 offset = RandomInsideUnitCircle();
    // With centorPos.x = 2, radius = 0.3 and offset.x = 0.5, the target's x is 2.15.
    const engine::Vector3 target{centorPos.x + offset.x * radius, centorPos.y + offset.y * radius, centorPos.z};
    engine::Tweens().KillTarget(engine::TweenKey(GetTransform()));
    LookAt(target.x, target.y);
    // The tween can outlast the animal, so its completion goes through a Ref and does nothing once
    // the animal is gone.
    engine::Ref<animalController> self = this;
    engine::DOLocalMove(GetTransform(), target, WalkSeconds).SetUpdate(true).OnComplete([self] {
        if (animalController* animal = self.Get()) {
            animal->time_move = 0;
            animal->playHold();
        }
    });
}

void animalController::Show() {
    // A fresh start of the wander timer, so a reused animal grows to full size before it may walk.
    time_move = 0;
    // A pop-in still running would go on writing the scale alongside the new one.
    engine::Tweens().KillTarget(ScaleKey());
    GetTransform().SetLocalScale({0, 0, 0});
    engine::DOScale(GetTransform(), 1.0f, ShowSeconds)
        .SetEase(engine::Ease::OutBounce)
        .SetUpdate(true)
        .SetTarget(ScaleKey());
}

void animalController::Xizou_1() {
    // Ends a wander under way, whose completion would otherwise call playHold in the middle of the
    // hand-off. The caller starts its own move after this call, since this kill would stop it too.
    engine::Tweens().KillTarget(engine::TweenKey(GetTransform()));
    time_move = 0;
    changeEyeSolt2();
    curAct = "xizou1";
    isXizou_ing = true;
    if (RoleInScreen* role = ris()) role->PlayAni(curAct, -1);
}

void animalController::Xizou_2() {
    // With no idle named here, Update cannot start a wander during "xizou2" or the way back;
    // playHold ends that state.
    curAct.clear();
    if (RoleInScreen* role = ris()) role->PlayAni_screen("xizou2", 1);
}

void animalController::Play() {
    engine::Tweens().PlayTarget(engine::TweenKey(GetTransform()));
    engine::Tweens().PlayTarget(ScaleKey());
}

void animalController::Pause() {
    engine::Tweens().PauseTarget(engine::TweenKey(GetTransform()));
    engine::Tweens().PauseTarget(ScaleKey());
}

void animalController::RefreshSortingOrder() {
    for (AutoUpdateSortingOrder* sorting : GetGameObject().GetComponentsInChildren<AutoUpdateSortingOrder>(true))
        sorting->Refresh();
}

void animalController::changeEyeSolt1() {
    eyeSolt = "eye";
    eyeOpenPathName = PathName + "/eye";
    eyeClosePathName = PathName + "/eyeclosed";
}

void animalController::changeEyeSolt2() {
    // An animal without a second eye slot keeps blinking with the first set.
    if (eye2.empty()) {
        changeEyeSolt1();
        return;
    }
    eyeSolt = eye2;
    eyeOpenPathName = PathName + "/eye2";
    eyeClosePathName = PathName + "/eyeclosed2";
}

void animalController::ResetForPool() {
    engine::Tweens().KillTarget(engine::TweenKey(GetTransform()));
    engine::Tweens().KillTarget(ScaleKey());
    // Drops an eye opening still waiting in OpenEyeLater. The tweens are killed before this, so
    // the scale set below stays as written.
    StopAllCoroutines();
    xizouCallback = nullptr;
    isXizou_ing = false;
    time_blink = 0;
    time_blink_span = kFirstBlinkSpan;
    time_move = 0;
    time_move_span = kFirstMoveSpan;
    GetTransform().SetLocalScale({1, 1, 1});
    changeEyeSolt1();
    playHold();
}

void animalController::Blink() {
    engine::Armature* body = Body();
    if (!body || eyeSolt.empty()) return;
    body->SwapSlotDisplay(eyeSolt, body->DataName(), body->ArmatureName(), eyeClosePathName);
    if (GetGameObject().ActiveInHierarchy()) StartCoroutine(OpenEyeLater());
}

engine::Coroutine animalController::OpenEyeLater() {
    co_await engine::WaitForSeconds(BlinkSeconds);
    // Fetched again after the wait, because the armature may no longer be there.
    engine::Armature* body = Body();
    if (body && !eyeSolt.empty())
        body->SwapSlotDisplay(eyeSolt, body->DataName(), body->ArmatureName(), eyeOpenPathName);
}

void animalController::OnBodyComplete(const std::string& animation) {
    // Other animations ending, or "xizou2" ending with no callback set, change nothing.
    if (animation == "xizou2" && xizouCallback) {
        // The callback may set a new one (or clear this one); run a copy.
        const std::function<void()> callback = xizouCallback;
        callback();
    }
}
