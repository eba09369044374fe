/*
 * Converts amounts between doubles and the tables' text. AmountText reduces a value to three
 * digits and a power of ten, then writes it in scientific form or hands it to WithDecimalPoint.
 * ReadAmount goes the other way, splitting the text at its exponent mark and leaving the parts to
 * ReadDecimal and ReadInteger.
 */
#include "tools/gen-tables/AmountText.h"

#include <charconv>
#include <cmath>

namespace gentables {

namespace {

constexpr int kSignificantDigits = 3;
constexpr int kScientificFrom = 6;

// Places the point by exponent: "123" gives "1230" for 3, "12.3" for 1 and "0.0123" for -2.
std::string WithDecimalPoint(const std::string& digits, int exponent) {
    // digits * 10^(exponent - 2), with digits holding exactly three characters
    const int integerDigits = exponent + 1;
    std::string text;
    if (integerDigits >= kSignificantDigits) {
        text = digits + std::string(integerDigits - kSignificantDigits, '0');
    } else if (integerDigits > 0) {
        text = digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
    } else {
        text = "0." + std::string(-integerDigits, '0') + digits;
    }
    // Zeros are trimmed only behind a point, so "1.50" becomes "1.5" and "2.00" becomes "2", but
    // "100" stays whole.
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    return text;
}

} // namespace

std::string AmountText(double amount) {
    // Written as a negation so that NaN also gives "0", along with zero and negative amounts.
    if (!(amount > 0.0)) return "0";
    int exponent = static_cast<int>(std::floor(std::log10(amount)));
    long long digits = std::llround(amount / std::pow(10.0, exponent - (kSignificantDigits - 1)));
    if (digits < 100) {
        --exponent;
        digits = std::llround(amount / std::pow(10.0, exponent - (kSignificantDigits - 1)));
    }
    // Rounding can spill into a fourth digit: 999600 gives 1000 with exponent 5, which becomes 100
    // with exponent 6. This must precede the choice of form below, so that the result is
    // "1.00E+6".
    if (digits >= 1000) {
        ++exponent;
        digits = (digits + 5) / 10;
    }
    const std::string text = std::to_string(digits);
    if (exponent >= kScientificFrom) return text.substr(0, 1) + "." + text.substr(1) + "E+" + std::to_string(exponent);
    return WithDecimalPoint(text, exponent);
}

// The whole text must be a number that fits: "12x", an empty text, a leading "+" and an
// overflowing value all give no value.
std::optional<long long> ReadInteger(std::string_view text) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<double> ReadDecimal(std::string_view text) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<double> ReadAmount(std::string_view text) {
    std::string cleaned;
    for (const char c : text)
        if (c != 'b') cleaned.push_back(c);
    // Text that is empty, or holds nothing but "b", counts as zero, not as an error.
    if (cleaned.empty()) return 0.0;
    size_t marker = cleaned.find('E');
    if (marker == std::string::npos) marker = cleaned.find('e');
    const auto mantissa = ReadDecimal(std::string_view(cleaned).substr(0, marker));
    if (!mantissa || *mantissa < 0.0) return std::nullopt;
    if (marker == std::string::npos) return *mantissa;
    std::string exponentText = cleaned.substr(marker + 1);
    bool negative = false;
    // The sign is taken off by hand because from_chars refuses a "+". "1.5E+3" thus reads as 1.5
    // and 3, giving 1500, while "2E" leaves no exponent and gives no value.
    if (!exponentText.empty() && (exponentText.front() == '+' || exponentText.front() == '-')) {
        negative = exponentText.front() == '-';
        exponentText.erase(0, 1);
    }
    const auto exponent = ReadInteger(exponentText);
    if (!exponent) return std::nullopt;
    return *mantissa * std::pow(10.0, static_cast<double>(negative ? -*exponent : *exponent));
}

} // namespace gentables
