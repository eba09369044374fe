#pragma once
// animalController: one farm animal of a pen or of the livestock truck's cargo.
// - Idle is "hold" (hole_num 1) or, drawn anew at each return to idle, "hold1"/"hold2"; while idle and on screen
//   it wanders every 5-10 s (real time) for 3 s inside `radius` of where it was made, and blinks every 2-6 s.
// - The hand-off: Xizou_1 walks it ("xizou1"), Xizou_2 plays "xizou2" once even off screen, and the end of
//   "xizou2" runs xizouCallback (the pen's way back).
// - Moves are position tweens on the transform; the pop-in (Show) is a scale tween under its own key, so
//   wandering or a hand-off never leaves an animal part-grown. ResetForPool clears every tween, the callback
//   and the timers before the animal goes back to its pool.
#include "engine/base/Connection.h"
#include "engine/coro/Coroutine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Vector.h"

#include <functional>
#include <string>

namespace engine {
class ArmatureComponent;
class Armature;
template <class T> class ComponentFields;
} // namespace engine
class RoleInScreen;

class animalController : public engine::Behaviour {
public:
    static constexpr float WalkSeconds = 3;
    static constexpr float ShowSeconds = 1;
    static constexpr float BlinkSeconds = 0.2f;

    int unitID = 0;
    int stage = 0;
    int posIndex = 0;
    engine::Ref<engine::ArmatureComponent> armature_animal;
    engine::Vector3 centorPos{};
    float radius = 0.3f;
    std::string eyeSolt, eyeOpenPathName, eyeClosePathName;
    std::string SkeletonDataName, AmatureName, PathName;
    std::string eye2;
    int hole_num = 2;
    bool isXizou_ing = false;
    std::function<void()> xizouCallback;
    std::string curAct = "hold";
    float time_blink = 0, time_blink_span = 6;
    float time_move = 0, time_move_span = 3;
    bool isInScreen = false;

    RoleInScreen* ris();

    void playHold();
    void playMove();
    void LookAt(float x, float y);
    void RandomMove();
    void Show();
    void Xizou_1();
    void Xizou_2();
    void Play();
    void Pause();
    void RefreshSortingOrder();
    void changeEyeSolt1();
    void changeEyeSolt2();
    // Before the pool takes it back: nothing of this life may move or call it later.
    void ResetForPool();

    static void Describe(engine::ComponentFields<animalController>& fields);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Armature* Body() const;
    // The pop-in's tween key, apart from the transform's (position) one.
    const void* ScaleKey() const;
    void Blink();
    engine::Coroutine OpenEyeLater();
    void OnBodyComplete(const std::string& animation);

    engine::Ref<RoleInScreen> _ris;
    engine::Connection completeHook;
};
