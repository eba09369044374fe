#pragma once
// BigNumber: an amount of money, number x 10^level.
// - Never negative: every result that would be zero or below is Zero (number 0, level 0).
// - Every constructor and operation result is normalised; the mantissa lands in [1, 10) up to the
//   rounding of the single-precision scale factors, which is kept as it is (no second pass).
// - Not-a-number and infinite mantissas become 1 at their level.
// - Levels saturate at the ends of the 32-bit range instead of wrapping.
// - Ordering compares levels first, then mantissas; Zero is below every positive value.
// - Text is written and read with "." whatever the machine's locale.
#include <array>
#include <compare>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

class BigNumber {
public:
    static const BigNumber Zero;

    // Turns the unit words "万", "亿" and "兆" into the shown language; the identity until set.
    using UnitTranslator = std::function<std::string(const std::string&)>;
    static void SetUnitTranslator(UnitTranslator translator);

    constexpr BigNumber() = default;
    explicit BigNumber(int n);
    explicit BigNumber(double d);
    explicit BigNumber(float f);
    BigNumber(double d, int p);
    // An amount as the configuration tables write it ("12.5", "1.5E+20", "3e-2", "2b").
    explicit BigNumber(const std::string& tableText);
    // d times the magnitude a unit word names ("万", "亿", "aa", "AAA", "$@a").
    BigNumber(double d, const std::string& unitWord);

    void update();
    void HandleNaN();

    std::string ToString() const;
    // ToString with the caller's "fN" format in place of the standard ones.
    std::string ToStringEx(const std::string& format) const;
    std::string GetPowString() const;

    friend BigNumber operator+(const BigNumber& a, const BigNumber& b);
    friend BigNumber operator+(const BigNumber& a, double d);
    friend BigNumber operator-(const BigNumber& a, const BigNumber& b);
    friend BigNumber operator-(const BigNumber& a, double d);
    friend BigNumber operator*(const BigNumber& a, double d);
    friend BigNumber operator*(const BigNumber& a, const BigNumber& b);
    friend BigNumber operator/(const BigNumber& a, double d);
    friend BigNumber operator/(const BigNumber& a, const BigNumber& b);

    friend std::partial_ordering operator<=>(const BigNumber& a, const BigNumber& b);
    friend bool operator==(const BigNumber& a, const BigNumber& b);

    double number = 0;
    int32_t level = 0;

private:
    static constexpr int kNegPowers = 324; // 10^-324 and below are 0 as doubles
    static constexpr int32_t kMaxLevel = std::numeric_limits<int32_t>::max();

    static int32_t ClampLevel(int64_t level);
    static BigNumber Raw(double number, int64_t level);
    static double NegPow10(int64_t n);
    static std::array<double, kNegPowers> MakeNegPowers();
    static BigNumber NormaliseSlowly(BigNumber value);
    std::string Format(int wholeDecimals, int unitDecimals) const;
};

// The paths money takes every frame are defined here, so that they inline.

// Levels saturate rather than wrap.
inline int32_t BigNumber::ClampLevel(int64_t level) {
    constexpr int64_t lowest = std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(level < lowest ? lowest : (level > kMaxLevel ? kMaxLevel : level));
}

inline BigNumber BigNumber::Raw(double number, int64_t level) {
    BigNumber value;
    value.number = number;
    value.level = ClampLevel(level);
    return value;
}

// 10^-n as the 64-bit power gives it.
inline double BigNumber::NegPow10(int64_t n) {
    static const std::array<double, kNegPowers> powers = MakeNegPowers();
    return n < kNegPowers ? powers[n] : 0.0;
}

inline void BigNumber::update() {
    if (number >= 1 && number < 10) return;
    if (number >= 10 && number < 100) {
        number *= static_cast<double>(0.1f); // deliberately the single-precision tenth
        level += level < kMaxLevel ? 1 : 0;
        return;
    }
    *this = NormaliseSlowly(*this); // by value, so that the fast paths keep the value in registers
}

inline BigNumber operator+(const BigNumber& a, const BigNumber& b) {
    // Field by field, so that the compiler selects without branching: operand levels are as good as random.
    const bool bHigher = b.level > a.level;
    const double highNumber = bHigher ? b.number : a.number;
    const int32_t highLevel = bHigher ? b.level : a.level;
    BigNumber sum = BigNumber::Raw(bHigher ? a.number : b.number, bHigher ? a.level : b.level);
    if (highNumber != 0) { // adding to zero must not lose a tiny amount
        const double aligned = sum.number * BigNumber::NegPow10(int64_t{highLevel} - sum.level);
        sum = BigNumber::Raw(highNumber + aligned, highLevel);
    }
    sum.update();
    return sum;
}

inline BigNumber operator*(const BigNumber& a, const BigNumber& b) {
    BigNumber product = BigNumber::Raw(a.number * b.number, int64_t{a.level} + b.level);
    product.update();
    return product;
}

inline std::partial_ordering operator<=>(const BigNumber& a, const BigNumber& b) {
    // Zero ranks below every level.
    const int64_t aLevel = a.number == 0 ? std::numeric_limits<int64_t>::min() : a.level;
    const int64_t bLevel = b.number == 0 ? std::numeric_limits<int64_t>::min() : b.level;
    if (aLevel != bLevel) return aLevel <=> bLevel;
    return a.number <=> b.number;
}

inline bool operator==(const BigNumber& a, const BigNumber& b) {
    return (a <=> b) == 0;
}
