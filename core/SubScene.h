#pragma once
// SubScene: the driver of the second game scene, which nothing in the game leads to yet.
// - Created: it is the shown scene, its state has a start time, the global object exists, the fade is hidden.
//   It creates no managers and nothing enters it; started, it only removes the watermark.
// - Enter, during the tutorial (guide step 10 or less), leaves the scene to the tutorial; after it, runs the day
//   check and the time away as the main scene's entry does.
// - Its day handling loads or resets the second scene's daily values; the time away only counts its boosts
//   down and pays nothing. Returns to the game run the same resume as the main scene.
#include "core/GameSceneDriver.h"

namespace engine {
template <class T> class ComponentFields;
}

class SubScene : public GameSceneDriver {
public:
    SubScene();

    static void Describe(engine::ComponentFields<SubScene>& fields);

    void Enter();

protected:
    void Awake() override;
    void Start() override;
    void OnDaily(bool isDaily) override;
    void OnTimeAway(int s, int ds) override;
};
