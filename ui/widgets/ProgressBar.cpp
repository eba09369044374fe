/*
 * Resizes a fill to a clamped fraction of its frame, using measures that Awake and
 * SetProgressValue both request through TakeMeasures; the first request wins.
 */
#include "ui/widgets/ProgressBar.h"

#include "engine/res/ComponentFields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

void ProgressBar::Describe(engine::ComponentFields<ProgressBar>& fields) {
    fields.Bind("img_bg", &ProgressBar::img_bg)
        .Bind("img_progress", &ProgressBar::img_progress)
        .Bind("text_info", &ProgressBar::text_info);
}

void ProgressBar::Awake() {
    TakeMeasures();
}

void ProgressBar::TakeMeasures() {
    if (measured) return;
    // Set even when an image is unbound, so a missing measure stays 0 and is not retried.
    measured = true;
    if (img_bg) progressWidth = img_bg->SizeDelta().x - FrameInset;
    if (img_progress) progressHeight = img_progress->SizeDelta().y;
}

void ProgressBar::SetProgressValue(float value) {
    // Must precede the resize below, which overwrites the fill's height that is being measured.
    TakeMeasures();
    progressValue = std::clamp(value, 0.0f, 1.0f);
    if (img_progress) img_progress->SetSizeDelta({progressWidth * progressValue, progressHeight});
}
