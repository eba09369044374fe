#pragma once
// SaturatingAdd: a stored count or time grown (or lowered) by a step stops at the ends of the int range instead of
// wrapping: a long-played or damaged save can hold the top already, and one more must not turn it into a debt.
#include <algorithm>
#include <cstdint>
#include <limits>

constexpr int SaturatingAdd(int value, int step) {
    const std::int64_t sum = std::int64_t{value} + step;
    return static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
