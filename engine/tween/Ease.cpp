/*
 * Maps an ease and a progress to an eased value through a table of plain function pointers, one
 * tweeny curve for each Ease. EaseValue answers the two ends itself and looks up the table only in
 * between.
 */
#include "engine/tween/Ease.h"

#include <tweeny/easing.h>

#include <array>

namespace engine {
namespace {

using EaseFunction = float (*)(float);

// Fixes the curve's range to 0..1 and gives every curve the same signature, so that they all fit
// one table.
template <typename Curve> float Run(float t) {
    return Curve::template run<float>(t, 0.0f, 1.0f);
}

using E = tweeny::easing;

// Indexed by Ease; the order must match the enum.
constexpr std::array<EaseFunction, kEaseCount> kCurves = {
    Run<E::linearEasing>,           Run<E::quadraticInEasing>,   Run<E::quadraticOutEasing>,
    Run<E::quadraticInOutEasing>,   Run<E::cubicInEasing>,       Run<E::cubicOutEasing>,
    Run<E::cubicInOutEasing>,       Run<E::quarticInEasing>,     Run<E::quarticOutEasing>,
    Run<E::quarticInOutEasing>,     Run<E::quinticInEasing>,     Run<E::quinticOutEasing>,
    Run<E::quinticInOutEasing>,     Run<E::sinusoidalInEasing>,  Run<E::sinusoidalOutEasing>,
    Run<E::sinusoidalInOutEasing>,  Run<E::exponentialInEasing>, Run<E::exponentialOutEasing>,
    Run<E::exponentialInOutEasing>, Run<E::circularInEasing>,    Run<E::circularOutEasing>,
    Run<E::circularInOutEasing>,    Run<E::backInEasing>,        Run<E::backOutEasing>,
    Run<E::backInOutEasing>,        Run<E::elasticInEasing>,     Run<E::elasticOutEasing>,
    Run<E::elasticInOutEasing>,     Run<E::bounceInEasing>,      Run<E::bounceOutEasing>,
    Run<E::bounceInOutEasing>,
};

} // namespace

float EaseValue(Ease ease, float t) {
    // The exponential curves miss their ends by 2^-10; a tween must land exactly.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    // The index is not checked, so the ease must be a declared enumerator. One added before
    // InOutBounce without its own row shifts the later curves and leaves the last entry null.
    return kCurves[static_cast<int>(ease)](t);
}

} // namespace engine
