/*
 * Appends the advert overlay to a frame's primitives from back to front: the dimming layer, the
 * card, its border, then the caption.
 */
#include "engine/backend/sdl/AdvertCard.h"

#include "engine/backend/sdl/Letterbox.h"

namespace engine {

void AddAdvertCard(PrimitiveList& primitives, const AdvertCaption& caption) {
    // Centred in the 720 × 1280 design space: 110 + 500 + 110 = 720 and 480 + 320 + 480 = 1280.
    const DesignRect card{110.0f, 480.0f, 500.0f, 320.0f};
    primitives.push_back(FilledRect{{0.0f, 0.0f, designWidth, designHeight}, {0.0f, 0.0f, 0.0f, 0.7f}});
    primitives.push_back(FilledRect{card, {0.96f, 0.96f, 0.92f, 1.0f}, 24.0f});
    primitives.push_back(OutlinedRect{card, {0.85f, 0.6f, 0.1f, 1.0f}, 6.0f});
    TextBlock countdown;
    countdown.rect = card;
    countdown.runs = {TextRun{caption.title + "\n", {0.2f, 0.2f, 0.2f, 1.0f}},
                      TextRun{caption.countdown, {0.85f, 0.45f, 0.05f, 1.0f}}};
    countdown.fontSize = 56.0f;
    countdown.horizontal = HorizontalAlign::Center;
    countdown.vertical = VerticalAlign::Middle;
    primitives.emplace_back(std::move(countdown));
}

} // namespace engine
