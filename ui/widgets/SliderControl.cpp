/*
 * Moves a scroll bar to a fixed stop after a release or a button call. Those handlers only set the
 * target and mNeedMove; Update does the moving frame by frame until the value is close, then
 * clears the flag.
 */
#include "ui/widgets/SliderControl.h"

#include "engine/math/SmoothDamp.h"
#include "engine/platform/Log.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/World.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"

#include <cmath>

namespace {

constexpr float kStops[] = {0, 0.25f, 0.5f, 0.75f, 1};
constexpr float kHalfStep = 0.125f;

// Takes the first stop whose upper half step covers the value: 0.3 passes 0.125 and fits under
// 0.375, giving 0.25. An exact midpoint goes to the lower stop.
float NearestStop(float value) {
    for (float stop : kStops)
        if (value <= stop + kHalfStep) return stop;
    return kStops[4];
}

} // namespace

void SliderControl::Describe(engine::ComponentFields<SliderControl>& fields) {
    fields.Bind("m_Scrollbar", &SliderControl::m_Scrollbar).Bind("m_ScrollRect", &SliderControl::m_ScrollRect);
}

void SliderControl::OnPointerDown() {
    mNeedMove = false;
}

void SliderControl::OnPointerUp() {
    if (!m_Scrollbar) return;
    mTargetValue = NearestStop(m_Scrollbar->Value());
    // SmoothDamp carries its speed in this field between frames, so a release starts the new move
    // from rest.
    mMoveSpeed = 0;
    mNeedMove = true;
}

void SliderControl::OnButtonClick(int value) {
    if (value >= 1 && value <= 5)
        mTargetValue = kStops[value - 1];
    else
        engine::Log::Error("!!!!!");
    mNeedMove = true;
}

void SliderControl::Update() {
    if (!mNeedMove || !m_Scrollbar) return;
    const float value = m_Scrollbar->Value();
    if (std::fabs(value - mTargetValue) < SnapDistance) {
        // Writing the exact target ends the approach, which would otherwise keep creeping closer.
        m_Scrollbar->SetValue(mTargetValue);
        mNeedMove = false;
        return;
    }
    const auto delta = static_cast<float>(GetWorld().GetTime().DeltaTime());
    m_Scrollbar->SetValue(engine::SmoothDamp(value, mTargetValue, mMoveSpeed, SMOOTH_TIME, delta));
}
