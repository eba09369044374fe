#pragma once
// ProgressBar: a fill that covers a fraction 0..1 of its frame's inner width (the frame's width minus 4; the
// fill's height likewise). A value outside 0..1 is clamped.
// - The measures are taken once, before the first write or when the bar first wakes, whichever comes first: a page
//   may write a bar that it has not shown yet, and the measures must come from the template, not from that write.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
class RectTransform;
class Text;
template <class T> class ComponentFields;
} // namespace engine

class ProgressBar : public engine::Behaviour {
public:
    static constexpr float FrameInset = 4;

    engine::Ref<engine::RectTransform> img_bg;
    engine::Ref<engine::RectTransform> img_progress;
    engine::Ref<engine::Text> text_info;
    float progressWidth = 0;
    float progressHeight = 0;

    float ProgressValue() const { return progressValue; }
    void SetProgressValue(float value);

    static void Describe(engine::ComponentFields<ProgressBar>& fields);

protected:
    void Awake() override;

private:
    void TakeMeasures();

    float progressValue = 0;
    bool measured = false;
};
