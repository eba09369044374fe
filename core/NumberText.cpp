/*
 * Turns texts into numbers and back with std::from_chars and std::to_chars, which ignore the
 * locale. The readers trim the text, take one sign off by hand, parse the bare magnitude and
 * accept it only if the parse ends at the last character. The writers fill a buffer and keep no
 * state between calls.
 */
#include "core/NumberText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

namespace NumberText {
namespace {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view spaces = " \t\n\r\f\v";
    const auto first = text.find_first_not_of(spaces);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(spaces) - first + 1);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Splits off one leading sign; the rest must start like a number.
std::optional<std::string_view> Unsigned(std::string_view text, bool& negative) {
    text = Trim(text);
    negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    // The first-character test refuses a second sign, as in "+-5", and also "inf" and "nan", which
    // from_chars would otherwise read as doubles.
    if (text.empty() || !(IsDigit(text.front()) || text.front() == '.')) return std::nullopt;
    return text;
}

template <typename Int> std::optional<Int> ParseInteger(std::string_view text) {
    bool negative = false;
    const auto digits = Unsigned(text, negative);
    // Unsigned lets a leading point through for doubles such as ".5"; an integer must start with a
    // digit.
    if (!digits || !IsDigit(digits->front())) return std::nullopt;
    // Reading the magnitude as unsigned keeps the most negative value reachable.
    using Wide = std::make_unsigned_t<Int>;
    Wide magnitude = 0;
    const auto [end, error] = std::from_chars(digits->data(), digits->data() + digits->size(), magnitude);
    if (error != std::errc() || end != digits->data() + digits->size()) return std::nullopt;
    // For int32_t the limit is 2147483647, or 2147483648 after a minus sign.
    const Wide limit = static_cast<Wide>(std::numeric_limits<Int>::max()) + (negative ? 1 : 0);
    if (magnitude > limit) return std::nullopt;
    if (!negative) return static_cast<Int>(magnitude);
    // Subtracting 1 before the cast and again after the negation avoids overflow: 2147483648
    // becomes 2147483647, then -2147483647, then -2147483648. For "-0" the unsigned step wraps,
    // the cast gives -1, and the result is 0.
    return static_cast<Int>(-static_cast<Int>(magnitude - 1) - 1);
}

} // namespace

std::optional<double> ParseDouble(std::string_view text) {
    bool negative = false;
    const auto digits = Unsigned(text, negative);
    if (!digits) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(digits->data(), digits->data() + digits->size(), value);
    if (error != std::errc() || end != digits->data() + digits->size() || !std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
}

std::optional<int32_t> ParseInt32(std::string_view text) {
    return ParseInteger<int32_t>(text);
}

std::optional<int64_t> ParseInt64(std::string_view text) {
    return ParseInteger<int64_t>(text);
}

char* WriteFixed(char* out, double value, int decimals) {
    // Most shown amounts fit a 64-bit count of the last decimal: far quicker than the general conversion.
    static constexpr std::array<double, 10> scales = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    static constexpr std::array<uint64_t, 10> units = {1,      10,      100,      1000,      10000,
                                                       100000, 1000000, 10000000, 100000000, 1000000000};
    const double scaled = decimals < 10 ? std::fabs(value) * scales[decimals] : 0;
    // The negated test also sends not-a-number to the general conversion. 9e15 lies just under
    // 2^53, up to which a double holds every whole number.
    if (decimals >= 10 || !(scaled < 9e15)) {
        return std::to_chars(out, out + kFixedRoom, value, std::chars_format::fixed, decimals).ptr;
    }
    // 3.14159 with 2 decimals scales to 314.159 and counts 314: 3 before the point, 14 after it.
    const auto count = static_cast<uint64_t>(std::llround(scaled));
    if (value < 0) *out++ = '-';
    out = std::to_chars(out, out + kFixedRoom, count / units[decimals]).ptr;
    if (decimals == 0) return out;
    *out++ = '.';
    auto fraction = count % units[decimals];
    // Filling from the last digit backwards keeps the leading zeros: 5.07 leaves a fraction of 7,
    // written as "07".
    for (int i = decimals - 1; i >= 0; --i, fraction /= 10)
        out[i] = static_cast<char>('0' + fraction % 10);
    return out + decimals;
}

std::string Fixed(double value, int decimals) {
    char buffer[kFixedRoom];
    return std::string(buffer, WriteFixed(buffer, value, decimals));
}

std::string Significant(double value, int digits) {
    // Negative zero loses its sign here; infinities and not-a-number become texts that ParseDouble
    // refuses.
    if (value == 0 || !std::isfinite(value)) return value == 0 ? "0" : Shortest(value);
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, digits - 1);
    const std::string_view scientific(buffer, result.ptr);
    const auto marker = scientific.find('e');
    std::string mantissa(scientific.substr(0, marker));
    if (mantissa.size() > 1) mantissa.erase(1, 1); // the point
    while (mantissa.size() > 1 && mantissa.back() == '0')
        mantissa.pop_back();
    // to_chars writes the exponent with a sign, as in "+03", which ParseInt32 accepts.
    const int exponent = *ParseInt32(scientific.substr(marker + 1));

    std::string plain = value < 0 ? "-" : "";
    // The exponent places the point: 0.05 has mantissa "5" and exponent -2, so one zero goes in
    // front; 1200 has "12" and 3, so two zeros follow; 1234.5 has "12345" and 3, so the point
    // falls after four digits.
    if (exponent < 0) {
        plain += "0." + std::string(-exponent - 1, '0') + mantissa;
    } else if (static_cast<size_t>(exponent) + 1 >= mantissa.size()) {
        plain += mantissa + std::string(exponent + 1 - mantissa.size(), '0');
    } else {
        plain += mantissa.substr(0, exponent + 1) + "." + mantissa.substr(exponent + 1);
    }
    return plain;
}

// Large or tiny values may come out with an exponent, such as "1e+30"; Significant is the one that
// avoids it.
std::string Shortest(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string Integer(int64_t value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace NumberText
