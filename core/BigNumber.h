#pragma once
// BigNumber: an amount of money, number x 10^level.
// - Never negative: every result that would be zero or below is Zero (number 0, level 0).
// - Every constructor and operation result is normalised; the mantissa lands in [1, 10) up to the
//   rounding of the single-precision scale factors, which is kept as it is (no second pass).
// - Not-a-number and infinite mantissas become 1 at their level.
// - Ordering compares levels first, then mantissas; Zero is below every positive value.
// - Text is written and read with "." whatever the machine's locale.
#include <compare>
#include <cstdint>
#include <functional>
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
    std::string Format(int decimals, int wholeDecimals) const;
};
