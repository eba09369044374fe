/*
 * A scratch-off layer: the original foil is kept whole while pointer strokes punch transparent
 * discs into a working copy. Awake takes the image's own texture or draws a striped one, then
 * calls Init, which can be called again for a fresh foil. A stroke begins at a press, stamps along
 * the drag and ends at release or exit. That first ending finishes the layer, hides the object and
 * tells the listeners; input is then ignored until Init.
 */
#include "sidegames/EraseHandler.h"

#include "core/ObserverConfig.h"
#include "core/ObserverManager.h"
#include "core/ProcessReset.h"
#include "engine/platform/Log.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace {

const ProcessReset reset{[] { EraseHandler::touchCount = nullptr; }};

std::shared_ptr<engine::Texture2D> DrawFoil(int width, int height, engine::Color cover, engine::Color stripe) {
    auto foil = std::make_shared<engine::Texture2D>(width, height, cover);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The sum x + y is constant along a diagonal, so this colours slanted bands a third of
            // the spacing wide; a spacing of 12 would colour remainders 0 to 3.
            if ((x + y) % EraseHandler::StripeSpacing < EraseHandler::StripeSpacing / 3) foil->SetPixel(x, y, stripe);
        }
    }
    return foil;
}

void Announce(const ObserverEvent<>& event) {
    if (ObserverManager* bus = ObserverManager::Instance()) bus->Broadcast(event);
}

} // namespace

void EraseHandler::Describe(engine::ComponentFields<EraseHandler>& fields) {
    fields.Setting("brushRadius", &EraseHandler::brushRadius)
        .Setting("drawOffset", &EraseHandler::drawOffset)
        .Setting("coverColor", &EraseHandler::coverColor)
        .Setting("stripeColor", &EraseHandler::stripeColor);
}

void EraseHandler::Awake() {
    eraseImage = GetGameObject().GetComponent<engine::RawImage>();
    if (!eraseImage) {
        engine::Log::Error("EraseHandler on \"{}\": no RawImage to scratch", GetGameObject().Name());
        return;
    }
    if (eraseImage->Texture()) {
        originalTexture = eraseImage->Texture();
    } else if (const auto* rect = engine::RectTransform::Of(GetGameObject())) {
        const engine::Vector2 size = rect->Size();
        // One foil pixel per unit of the rect, fractions dropped: 300.5 by 120 gives 300 by 120.
        originalTexture = DrawFoil(static_cast<int>(size.x), static_cast<int>(size.y), coverColor, stripeColor);
    }
    Init();
}

void EraseHandler::Init() {
    isFinish = false;
    GetGameObject().SetActive(true);
    if (!eraseImage || !originalTexture) return;
    eraseImage->SetColor({1, 1, 1, 1});
    // The working copy is reused between rounds; a new texture is made only when there is none or
    // the copy fails.
    if (!eraseTexture || !eraseTexture->CopyPixels(*originalTexture)) {
        eraseTexture = std::make_shared<engine::Texture2D>(originalTexture->Width(), originalTexture->Height());
        eraseTexture->CopyPixels(*originalTexture);
    }
    eraseTexture->Apply();
    eraseImage->SetTexture(eraseTexture);
    textureWidth = eraseTexture->Width();
    textureHeight = eraseTexture->Height();
}

int EraseHandler::TouchesDown(const engine::World& world) {
    if (touchCount) return touchCount();
    const auto* events = world.FindSystem<engine::EventSystem>();
    // The event system's pointer counts as one touch at most, so the refusal of two fingers can
    // come only from touchCount.
    return events && events->Pointer().held ? 1 : 0;
}

void EraseHandler::OnPointerDown(const engine::PointerEventData& event) {
    if (isFinish) return;
    // Cleared before the touch test, so a second finger also cancels a stroke under way: its drag
    // and release are ignored until a new single press.
    isValid = false;
    if (TouchesDown(GetWorld()) >= 2) return;
    isValid = true;
    tempLastPoint = event.position;
    Stamp(event.position);
    Announce(ObserverConfig::guaguale_erase_begin);
}

void EraseHandler::OnDrag(const engine::PointerEventData& event) {
    if (isFinish || !isValid) return;
    const engine::Vector2 step = event.position - tempLastPoint;
    // Compares squared lengths, which needs no root. The last point moves only with a stamp, so
    // small steps add up: with an offset of 10, two moves of 6 in one direction stamp at 12.
    if (step.x * step.x + step.y * step.y < drawOffset * drawOffset) return;
    Stamp(event.position);
    tempLastPoint = event.position;
}

void EraseHandler::OnPointerUp(const engine::PointerEventData& event) {
    Finish(event.position);
}

void EraseHandler::OnPointerExit(const engine::PointerEventData& event) {
    Finish(event.position);
}

void EraseHandler::Finish(engine::Vector2 at) {
    if (isFinish || !isValid) return;
    Stamp(at);
    // Set before the object is hidden and the listeners run, so a pointer event arriving meanwhile
    // stops at the guard above and the ending is announced once.
    isFinish = true;
    GetGameObject().SetActive(false);
    Announce(ObserverConfig::guaguale_erase_end);
    if (eraseFinishEvent) eraseFinishEvent();
    // Cleared last: if the finish handler has called Init, the old stroke still cannot go on, and
    // a new press is needed.
    isValid = false;
}

void EraseHandler::Stamp(engine::Vector2 screen) {
    const auto* rect = engine::RectTransform::Of(GetGameObject());
    const auto local = rect ? rect->ScreenToLocal(screen) : std::nullopt;
    if (!local || !eraseTexture) return;
    // Moves the origin from the rect's centre to the texture's corner, one unit to a pixel: at
    // width 300, local -150 becomes 0 and local 0 becomes 150.
    const int x = static_cast<int>(std::trunc(local->x)) + textureWidth / 2;
    const int y = static_cast<int>(std::trunc(local->y)) + textureHeight / 2;
    if (StampDisc(*eraseTexture, x, y, brushRadius)) eraseTexture->Apply();
}

bool EraseHandler::StampDisc(engine::Texture2D& texture, int cx, int cy, int radius) {
    const int width = texture.Width();
    const int height = texture.Height();
    // A centre outside the texture erases nothing, even where the disc's rim would reach in.
    if (cx < 0 || cy < 0 || cx >= width || cy >= height) return false;
    const auto pixels = texture.MutableRgba();
    const float limit = static_cast<float>(radius) * static_cast<float>(radius);
    // The loops are clipped to the texture, so no pixel needs its own range test: with cy 2 and
    // radius 5, j starts at -2, which is row 0.
    for (int j = std::max(-radius, -cy); j <= std::min(radius, height - 1 - cy); ++j) {
        for (int i = std::max(-radius, -cx); i <= std::min(radius, width - 1 - cx); ++i) {
            // The rim belongs to the disc: at radius 5 the offset (3, 4) gives 25 and is erased,
            // while (4, 4) gives 32 and is skipped.
            if (static_cast<float>(i * i + j * j) > limit) continue;
            const std::size_t at = (static_cast<std::size_t>(cy + j) * width + static_cast<std::size_t>(cx + i)) * 4;
            // Four bytes per pixel with alpha last; the colour stays and only the opacity goes.
            pixels[at + 3] = 0;
        }
    }
    return true;
}
