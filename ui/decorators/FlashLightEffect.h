#pragma once
// FlashLightEffect: a glowing outline that pulses around its graphic, for ever on unscaled time.
// - The outline (the Shadow beside it, eight copies) grows from minEffectDistance to maxEffectDistance and its
//   colour from transparent to flashColor over flashSpeed s, linearly, then back, under the id tweenID.
// - Started, it clears the graphic's ImageEffect and the outline, then flashes when startIsFlash.
// - A fully transparent flashColor never flashes. PlayFlash again starts over; StopFlash leaves no outline.
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "ui/pages/Panel_speed.h"

#include <string>

namespace engine {
class Shadow;
template <class T> class ComponentFields;
} // namespace engine

class FlashLightEffect : public engine::Behaviour, public FlashDecorator {
public:
    engine::Color flashColor{1, 1, 1, 1};
    float minEffectDistance = 2;
    float maxEffectDistance = 6;
    float flashSpeed = 2;
    bool startIsFlash = true;
    std::string tweenID;

    void SetFlashColor(engine::Color color) override { flashColor = color; }
    void PlayFlash() override;
    void StopFlash() override;

    static void Describe(engine::ComponentFields<FlashLightEffect>& fields);

protected:
    void Start() override;

private:
    void Show(float x);
    engine::Shadow* Outline() const;
};
