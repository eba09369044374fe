#pragma once
// ObjInScreen: stops an animated object's skeletal animation while it is off screen, and resumes it in view.
// - On screen means the object's origin lies strictly inside the current camera's viewport (0 < x, y < 1);
//   isInScreen is true until the first test.
// - First test: 0.3 s of game time after the object starts, when the camera manager has a camera.
// - Then a test every 0.5 s of unscaled time, while the object has a built armature and a camera exists. A test
//   that finds the armature gone starts over: the next built one is first tested 0.5 s after it is seen.
// - WakeOnView: one behaviour resting while the object is off screen is woken when it comes into view.
//   Only a change of state plays or stops anything: coming into view resumes (the last animation, or the
//   default one), leaving it stops all animations.
// - The hooks below are what RoleInScreen and UnitInScreen do differently.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Armature;
class ArmatureComponent;
class Time;
template <class T> class ComponentFields;
} // namespace engine

class ObjInScreen : public engine::Behaviour {
public:
    static constexpr double FirstTestDelay = 0.3;
    static constexpr double TestPeriod = 0.5;

    engine::Ref<engine::ArmatureComponent> armature;

    bool IsInScreen() const { return isInScreen; }
    // False, and nothing kept, when the object is going or already wakes another.
    bool WakeOnView(engine::Behaviour& follower);
    // The test itself: the origin strictly inside the current camera's viewport; false without a camera.
    static bool IsOriginOnScreen(const engine::Transform& transform);

    static void Describe(engine::ComponentFields<ObjInScreen>& fields);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Runs at start, before the wait of the first test.
    virtual void BeforeFirstTest() {}
    virtual void FirstTest(bool onScreen);
    virtual void CameIntoView();
    virtual void LeftView();

    // The armature when it is built, else null.
    engine::Armature* Body() const;

    float time = 0;
    // A built armature stays built (a new one is assigned built), so after the first sight the timer only asks
    // for it when a test is due.
    bool bodySeen = false;
    // The world's clock: the world outlives its objects, and the lookup is most of a waiting frame.
    const engine::Time* clock = nullptr;

private:
    engine::Coroutine RunFirstTest();
    void SetInScreen(bool onScreen);

    bool isInScreen = true;
    bool going = false;
    engine::Ref<engine::Behaviour> follower;
};
