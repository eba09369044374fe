#pragma once
// CoinSpeedText: coins a minute as every screen writes them, "{0}/分钟" through the translation hook with the amount
// in its place, so that the income pill and the pages that compare incomes show one unit.
#include "core/BigNumber.h"

#include <string>

std::string CoinSpeedText(const BigNumber& perMinute);
