#pragma once
// EraseHandler: the scratch cover of a card, rubbed away with one finger.
// - Init renews the cover: whole, opaque and shown again, its pixels copied from the original picture into the
//   one writable copy the cover keeps for its life (no new picture per renewal).
// - A single-touch press starts a stroke: one stamp and "56". Each drag step 10 screen pixels or more from the last
//   stamp stamps again; shorter steps stamp nothing. A press with two touches down leaves the whole stroke inert.
// - The stroke leaving the cover (sliding off or lifting) finishes it, whatever was cleared: a last stamp, the
//   cover hides, "57", then eraseFinishEvent. A finished cover takes no strokes until renewed.
// - A stamp clears the alpha of the pixels within 50 texture pixels of the touch (RGB kept) and uploads once;
//   a touch outside the picture changes nothing and uploads nothing.
// - The cover rect's local units are texture pixels: the original picture is drawn at the rect's size when the
//   cover is made (silver foil with lighter stripes, the settings' colours).
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerEvents.h"

#include <functional>
#include <memory>

namespace engine {
class RawImage;
class Texture2D;
class World;
template <class T> class ComponentFields;
} // namespace engine

class EraseHandler : public engine::Behaviour,
                     public engine::PointerDownHandler,
                     public engine::DragHandler,
                     public engine::PointerUpHandler,
                     public engine::PointerExitHandler {
public:
    static constexpr int StripeSpacing = 24;

    std::function<void()> eraseFinishEvent;
    int brushRadius = 50;
    float drawOffset = 10;
    bool isFinish = false;
    engine::Ref<engine::RawImage> eraseImage;
    std::shared_ptr<const engine::Texture2D> originalTexture;
    std::shared_ptr<engine::Texture2D> eraseTexture;
    int textureWidth = 0;
    int textureHeight = 0;
    bool isValid = false;
    engine::Vector2 tempLastPoint;
    engine::Color coverColor{0.72f, 0.74f, 0.78f, 1};
    engine::Color stripeColor{0.82f, 0.84f, 0.87f, 1};

    void Init();
    void OnPointerDown(const engine::PointerEventData& event) override;
    void OnBeginDrag(const engine::PointerEventData&) override {}
    void OnDrag(const engine::PointerEventData& event) override;
    void OnEndDrag(const engine::PointerEventData&) override {}
    // Our input layer sends no exit when a touch lifts over the cover; the lift is that exit.
    void OnPointerUp(const engine::PointerEventData& event) override;
    void OnPointerExit(const engine::PointerEventData& event) override;

    // Clears the alpha of the pixels of `texture` within `radius` of (cx, cy); false when the centre lies outside.
    static bool StampDisc(engine::Texture2D& texture, int cx, int cy, int radius);
    // The touches down now (a desktop has one pointer); a test may stand in for more.
    static int TouchesDown(const engine::World& world);
    static inline std::function<int()> touchCount;

    static void Describe(engine::ComponentFields<EraseHandler>& fields);

protected:
    void Awake() override;

private:
    void Stamp(engine::Vector2 screen);
    void Finish(engine::Vector2 at);
};
