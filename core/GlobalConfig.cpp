/*
 * Defines the four GlobalConfig values that can change at run time and restores them through
 * ProcessReset. Three take their start value from a constant shared by definition and reset, so a
 * change there reaches both.
 */
#include "core/GlobalConfig.h"

#include "core/ProcessReset.h"

namespace {

constexpr bool kStopNoInScreenFactory = true;
constexpr std::array<int, 5> kTousuShowTimeSpan = {600, 1200, 1800, 2400, 3000};
constexpr float kBraxilComeTimeSpan = 120.0f;

const ProcessReset reset([] {
    GlobalConfig::isStopNoInScreenFactory = kStopNoInScreenFactory;
    GlobalConfig::TousuShowTimeSpan = kTousuShowTimeSpan;
    GlobalConfig::BraxilComeTimeSpan = kBraxilComeTimeSpan;
    GlobalConfig::IsLoadedGlobal = false;
});

} // namespace

bool GlobalConfig::isStopNoInScreenFactory = kStopNoInScreenFactory;
std::array<int, 5> GlobalConfig::TousuShowTimeSpan = kTousuShowTimeSpan;
float GlobalConfig::BraxilComeTimeSpan = kBraxilComeTimeSpan;
bool GlobalConfig::IsLoadedGlobal = false;
