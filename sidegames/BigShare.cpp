/*
 * Divides as big numbers first and converts only the quotient, so two huge amounts still give a
 * usable ratio.
 */
#include "sidegames/BigShare.h"

#include <cmath>

float BigShare(const BigNumber& part, const BigNumber& whole) {
    if (whole == BigNumber::Zero) return 1;
    const BigNumber q = part / whole;
    const double value = q.number * std::pow(10.0, q.level);
    return std::isfinite(value) && value < 1e30 ? static_cast<float>(value) : 1.0f;
}
