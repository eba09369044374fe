/*
 * Turns a fraction into the width of a fill image. Awake stores the frame's inner width and the
 * fill's height, and SetProgressValue scales that stored width, so Awake has to run first.
 */
#include "ui/pages/ProgressBar.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace {

constexpr float kFrameInset = 4;

engine::RectTransform* RectOf(const engine::Ref<engine::Image>& image) {
    return image ? engine::RectTransform::Of(image->GetGameObject()) : nullptr;
}

} // namespace

void ProgressBar::Describe(engine::ComponentFields<ProgressBar>& fields) {
    fields.Bind("img_bg", &ProgressBar::img_bg)
        .Bind("img_progress", &ProgressBar::img_progress)
        .Bind("text_info", &ProgressBar::text_info);
}

void ProgressBar::Awake() {
    if (const engine::RectTransform* frame = RectOf(img_bg)) progressWidth = frame->SizeDelta().x - kFrameInset;
    if (const engine::RectTransform* fill = RectOf(img_progress)) progressHeight = fill->SizeDelta().y;
}

void ProgressBar::SetProgressValue(float value) {
    // With a frame 204 wide the stored width is 200: 0.25 makes the fill 50 wide, and 1.3 is held
    // at 200.
    progressValue = std::clamp(value, 0.0f, 1.0f);
    if (engine::RectTransform* fill = RectOf(img_progress))
        fill->SetSizeDelta({progressWidth * progressValue, progressHeight});
}
