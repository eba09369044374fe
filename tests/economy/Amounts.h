#pragma once
// Amounts: comparing big numbers with hand-computed values, up to the rounding of their single-precision scaling.
#include "core/BigNumber.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

inline double AsDouble(const BigNumber& value) {
    return value.number * std::pow(10.0, value.level);
}

inline ::testing::AssertionResult AmountNear(const BigNumber& actual, double expected) {
    const double value = AsDouble(actual);
    if (std::abs(value - expected) <= 1e-6 * std::max(std::abs(expected), 1e-9)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "amount " << value << " is not " << expected;
}
