/*
 * Turns the share of time left into a bar width and runs a particle effect while any is left.
 */
#include "floor/NPCProgressBar.h"

#include "engine/render2d/ParticleSystem.h"
#include "engine/res/ComponentFields.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

void NPCProgressBar::Describe(engine::ComponentFields<NPCProgressBar>& fields) {
    fields.Bind("img_progress", &NPCProgressBar::img_progress).Bind("effect", &NPCProgressBar::effect);
}

void NPCProgressBar::Awake() {
    if (effect) effect->Stop();
}

void NPCProgressBar::SetProgress(float t) {
    // Started only when stopped, so repeated calls don't restart an effect that is already
    // running.
    if (effect && effect->IsStopped()) effect->Play();
    float width = std::min(FullWidth * t, FullWidth);
    if (width <= 0) {
        width = 0;
        if (effect) effect->Stop();
    }
    if (img_progress) img_progress->SetSizeDelta({width, Height});
}
