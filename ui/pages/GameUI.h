#pragma once
// GameUI: on the interface root of a game scene, fits its canvases to the screen's shape and measures the
// interface.
// - At start every canvas scaler beneath it (inactive ones too) matches the height when the screen's width over
//   its height is above 40/71, else the width (exactly 40:71 matches the width).
// - At the end of that frame GameUIWidth and GameUIHeight take the size of the first scaler's rect (0 until then),
//   and the scene's factory manager sizes the floors' lock panels to it.
#include "engine/scene/Behaviour.h"

class GameUI : public engine::Behaviour {
public:
    static constexpr float TallestMatchedByWidth = 40.0f / 71.0f;

    static inline float GameUIWidth = 0;
    static inline float GameUIHeight = 0;

    // 1 (match the height) or 0 (match the width) for a screen of this size.
    static float MatchFor(float screenWidth, float screenHeight);

protected:
    void Start() override;

private:
    engine::Coroutine Measure();
};
