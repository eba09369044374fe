#pragma once
// StoredRange: the ints a stored value may hold. One outside them is damage, read as the caller's default, or as the
// nearer bound when `nearest`.
#include <limits>

struct StoredRange {
    int min = std::numeric_limits<int>::min();
    int max = std::numeric_limits<int>::max();
    bool nearest = false;
};
