#include "core/GlobalConfig.h"

bool GlobalConfig::isStopNoInScreenFactory = true;
std::array<int, 5> GlobalConfig::TousuShowTimeSpan = {600, 1200, 1800, 2400, 3000};
float GlobalConfig::BraxilComeTimeSpan = 120.0f;
bool GlobalConfig::IsLoadedGlobal = false;
