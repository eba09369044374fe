#pragma once
// ScreenTestFixture: a headless world with the design camera (the world from x -3.2 to 3.2, y -5.69 to 5.69)
// set up by the camera manager, and figures with an armature of the skeleton below that tests place on or off
// screen. (Inline: test programs build only their *Test.cpp files.)
// - Skeleton "figure": "walk" loops, "hold" runs 1 s once, "hold1" loops, "shengji1" runs 1 s once.
#include "economy/CameraManager.h"
#include "engine/components/ArmatureComponent.h"
#include "engine/components/ArmatureSystem.h"
#include "engine/render2d/Camera.h"
#include "engine/scene/GameObject.h"
#include "tests/support/TestWorld.h"

#include <string>
#include <vector>

class ScreenTestFixture {
public:
    static constexpr engine::Vector3 OnScreen{0, 0, 0};
    static constexpr engine::Vector3 OffScreen{10, 0, 0};

    ScreenTestFixture() {
        engine::World& world = test.GetWorld();
        engine::ArmatureSystem::Of(world).Registry().LoadText(R"({"name": "figure", "armatures": [{"name": "figure",
            "animations": [{"name": "walk", "duration": 0.5, "playTimes": 0},
                           {"name": "hold", "duration": 1.0, "playTimes": 1},
                           {"name": "hold1", "duration": 0.5, "playTimes": 0},
                           {"name": "shengji1", "duration": 1.0, "playTimes": 1}],
            "slots": [{"name": "head", "displays": ["head"]}]}]})",
                                                              "figure");
        engine::GameObject& camera = world.CreateGameObject("camera");
        camera.AddComponent<engine::Camera>();
        camera.AddComponent<CameraManager>();
        test.RunFrames(1);
    }

    // A figure at `at`, its armature built; T's fields are set before it wakes.
    template <class T> T& Figure(engine::Vector3 at) {
        engine::GameObject& object = test.GetWorld().CreateGameObject("figure");
        object.GetTransform().SetPosition(at);
        auto& armature = object.AddComponent<engine::ArmatureComponent>();
        armature.GetArmature().Build("figure");
        completes.push_back(
            armature.GetArmature().Subscribe(engine::ArmatureEventType::Complete,
                                             [this](const engine::ArmatureEvent& e) { heard.push_back(e.animation); }));
        return object.AddComponent<T>();
    }

    static engine::Armature& Body(engine::Component& test) {
        return test.GetGameObject().GetComponent<engine::ArmatureComponent>()->GetArmature();
    }

    TestWorld test;
    std::vector<std::string> heard; // completed animations, in order
    std::vector<engine::Connection> completes;
};
