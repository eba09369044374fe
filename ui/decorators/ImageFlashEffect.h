#pragma once
// ImageFlashEffect: PlayEffect fades `img_flash` (white) from alpha 0.01 up to 1 in 1 s and back, linearly, for
// ever, on unscaled time; StopEffect leaves it white and transparent.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
template <class T> class ComponentFields;
} // namespace engine

class ImageFlashEffect : public engine::Behaviour {
public:
    static constexpr float StartAlpha = 0.01f;
    static constexpr double SecondsPerHalf = 1;

    engine::Ref<engine::Image> img_flash;

    void PlayEffect();
    void StopEffect();
    bool IsPlaying() const { return playing; }

    static void Describe(engine::ComponentFields<ImageFlashEffect>& fields);

protected:
    void Update() override;

private:
    void SetAlpha(float alpha);

    bool playing = false;
    double time = 0;
};
