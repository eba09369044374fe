#pragma once
// CanvasScaler: fits the canvas on its object to the screen by a reference resolution.
// - Scale factor = 2^lerp(log2(screen.w / ref.w), log2(screen.h / ref.h), matchWidthOrHeight): 0 keeps
//   the reference width, 1 the reference height, whatever the screen's aspect.
// - Changing a setting refits the canvas at once.
#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"

namespace engine {

template <class T> class ComponentFields;

class CanvasScaler : public Behaviour {
public:
    Vector2 ReferenceResolution() const;
    void SetReferenceResolution(Vector2 resolution);
    float MatchWidthOrHeight() const;
    void SetMatchWidthOrHeight(float match);
    float ScaleFactorFor(Vector2 screen) const;

    static void Describe(ComponentFields<CanvasScaler>& fields);

private:
    void Refit();

    Vector2 referenceResolution{720, 1280};
    float matchWidthOrHeight = 0;
};

} // namespace engine
