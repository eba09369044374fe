/*
 * Works out the image's alpha each frame from the time since PlayEffect, with no tween involved.
 * Without an image the clock still runs and nothing is drawn.
 */
#include "ui/decorators/ImageFlashEffect.h"

#include "engine/res/ComponentFields.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"

#include <cmath>

void ImageFlashEffect::Describe(engine::ComponentFields<ImageFlashEffect>& fields) {
    fields.Bind("img_flash", &ImageFlashEffect::img_flash);
}

void ImageFlashEffect::PlayEffect() {
    playing = true;
    time = 0;
    SetAlpha(StartAlpha);
}

void ImageFlashEffect::StopEffect() {
    playing = false;
    SetAlpha(0);
}

void ImageFlashEffect::Update() {
    if (!playing) return;
    time += GetWorld().GetTime().UnscaledDeltaTime();
    // A triangle wave: up in the first half of each cycle, down in the second.
    const double phase = std::fmod(time / SecondsPerHalf, 2.0);
    // At 1.5 s the phase is 1.5 and the rise 0.5, so the alpha is 0.01 + 0.99 * 0.5 = 0.505, on
    // the way down.
    const double rise = phase <= 1 ? phase : 2 - phase;
    SetAlpha(static_cast<float>(StartAlpha + (1 - StartAlpha) * rise));
}

void ImageFlashEffect::SetAlpha(float alpha) {
    if (img_flash) img_flash->SetColor({1, 1, 1, alpha});
}
