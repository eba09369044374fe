#pragma once
// BigShare: how much of `whole` a part is, for bars: part / whole as a float, 1 when too large to represent
// (a zero whole among them).
#include "core/BigNumber.h"

float BigShare(const BigNumber& part, const BigNumber& whole);
