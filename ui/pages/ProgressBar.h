#pragma once
// ProgressBar: a bar whose fill covers a fraction 0..1 of the frame's inner width (the frame's width less 4).
// - The widths are taken when the bar is created; setting the value clamps it and resizes the fill.
// - text_info is a label the callers write.
#include "engine/res/ComponentFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ProgressBar : public engine::Behaviour {
public:
    engine::Ref<engine::Image> img_bg;
    engine::Ref<engine::Image> img_progress;
    engine::Ref<engine::Text> text_info;
    float progressWidth = 0;
    float progressHeight = 0;

    float ProgressValue() const { return progressValue; }
    void SetProgressValue(float value);

    static void Describe(engine::ComponentFields<ProgressBar>& fields);

protected:
    void Awake() override;

private:
    float progressValue = 0;
};
