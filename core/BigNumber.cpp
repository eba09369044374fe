/*
 * Represents amounts as a mantissa times a power of ten (number * 10^level) and converts them to
 * and from short texts with a unit. Constructors and arithmetic bring their results to a normal
 * form with the mantissa from 1 up to 10, which comparison by level and formatting rely on. Levels
 * 4 to 14 use the fixed units 万, 亿 and 兆; from 15 on a letter unit covers three levels.
 * WriteLetterUnit and LetterUnitLevel are the two directions of that scheme and have to change
 * together.
 */
#include "core/BigNumber.h"

#include "core/NumberText.h"
#include "engine/platform/Log.h"
#include "engine/platform/LogText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

namespace {

constexpr int kLettersPerBlock = 26;
// Blocks 0 to 3 are plain letters and each of the 108 symbol prefixes serves two blocks, one lower
// and one upper case: 4 + 2 * 108 = 220.
constexpr int kSymbolBlocks = 220; // blocks from here on show "∞"
constexpr std::string_view kSymbols = "$@#&%*";
constexpr std::string_view kInfinity = "∞";
// The last level before "∞" is 17174: 17174 / 3 - 5 = 5719, which is letter 25 of block 219. Level
// 17175 starts block 220.
static_assert(BigNumber::kHighestWrittenLevel == 3 * (kSymbolBlocks * kLettersPerBlock + 5) - 1);

// 10^-n as single-precision values widened: the scale factors are deliberately not exact.
constexpr std::array<float, 15> kNegPow10F = {1e0f,  1e-1f, 1e-2f,  1e-3f,  1e-4f,  1e-5f,  1e-6f, 1e-7f,
                                              1e-8f, 1e-9f, 1e-10f, 1e-11f, 1e-12f, 1e-13f, 1e-14f};
constexpr std::array<float, 5> kPow10F = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f};
constexpr std::array<double, 4> kPow10 = {1e0, 1e1, 1e2, 1e3};

// Expects a value of zero or more; zero counts as one digit. NormaliseSlowly passes 10 up to just
// under 1e15, so the result is 2 to 15 and `digits - 1` stays inside kNegPow10F.
int DecimalDigits(int64_t whole) {
    int digits = 1;
    while (whole >= 10) {
        whole /= 10;
        ++digits;
    }
    return digits;
}

// The mantissa and exponent of `value` written with 15 significant digits.
std::pair<double, int> Scientific15(double value) {
    char buffer[32];
    // Precision 14 counts the digits after the point; with the one before it that makes 15. For
    // 1.2345e18 the text is "1.23450000000000e+18" and the result {1.2345, 18}.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14).ptr;
    const std::string_view text(buffer, end);
    // Relies on a finite value, since "inf" and "nan" contain no 'e'. NormaliseSlowly replaces
    // those beforehand.
    const auto marker = text.find('e');
    double mantissa = 1;
    std::from_chars(text.data(), text.data() + marker, mantissa);
    return {mantissa, *NumberText::ParseInt32(text.substr(marker + 1))};
}

// The "0" digits right after the point of a value in [1e-4, 1) written with 15 significant digits.
int ZerosAfterPoint(double value) {
    if (value >= 0.1) return 0;
    char buffer[32];
    // From 1e-4 upwards the general format uses plain decimals, not an exponent. 0.0123 has its
    // point at index 1 and its first other digit at index 3, which gives one zero.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15).ptr;
    const std::string_view text(buffer, end);
    const auto point = text.find('.');
    if (point == std::string_view::npos) return 0;
    const auto digit = text.find_first_not_of('0', point + 1);
    return static_cast<int>((digit == std::string_view::npos ? text.size() : digit) - point - 1);
}

// The order of the list is part of the number scheme: entry i names blocks 4 + 2i and 5 + 2i, so
// moving an entry changes the unit of existing amounts. The count is 12 single and doubled
// symbols, 30 ordered pairs, 6 triples and twice 30 mixed triples, 108 in all.
const std::array<std::string, 108>& SymbolPrefixes() {
    static const auto prefixes = [] {
        std::array<std::string, 108> list;
        size_t n = 0;
        for (char x : kSymbols) {
            list[n++] = std::string(1, x);
            list[n++] = std::string(2, x);
        }
        const auto pairs = [&](auto make) {
            for (char x : kSymbols)
                for (char y : kSymbols)
                    if (x != y) list[n++] = make(x, y);
        };
        pairs([](char x, char y) { return std::string{x, y}; });
        for (char x : kSymbols)
            list[n++] = std::string(3, x);
        pairs([](char x, char y) { return std::string{x, x, y}; });
        pairs([](char x, char y) { return std::string{x, y, y}; });
        return list;
    }();
    return prefixes;
}

// The digits before the point of a written amount.
int WholeDigits(const char* text, const char* end) {
    if (text != end && *text == '-') ++text;
    return static_cast<int>(std::find(text, end, '.') - text);
}

// How many digits before the point a unit holds: four for whole numbers and for 万 and 亿, three for 兆 and the
// letter units.
int UnitDigits(int32_t level) {
    return level < 12 ? 4 : 3;
}

// The letter unit shown from level 15 on, written at `out` (room for kUnitRoom chars); gives the end.
constexpr size_t kUnitRoom = 8;
// Needs a level of at least 15, since a lower one makes `j` negative, and writes no terminator.
// Level 15 gives "aa", level 93 (j = 26, block 1) "AA", level 171 (block 2) "aaa" and level 327 (j
// = 104, block 4) "$aa".
char* WriteLetterUnit(char* out, int32_t level) {
    const int j = level / 3 - 5;
    const int block = j / kLettersPerBlock;
    const char letter = static_cast<char>((block % 2 == 0 ? 'a' : 'A') + j % kLettersPerBlock);
    int letters = 1;
    if (block < 4) {
        letters = block < 2 ? 2 : 3;
    } else if (block >= kSymbolBlocks) {
        out = std::copy(kInfinity.begin(), kInfinity.end(), out);
    } else {
        const std::string& prefix = SymbolPrefixes()[(block - 4) / 2];
        out = std::copy(prefix.begin(), prefix.end(), out);
        // A single symbol takes two letters so that every symbol unit has at least three
        // characters; LetterUnitStart treats two-character words as plain letters.
        letters = prefix.size() == 1 ? 2 : 1;
    }
    return std::fill_n(out, letters, letter);
}

size_t CodePointCount(std::string_view text) {
    size_t count = 0;
    // Counts the bytes that are not UTF-8 continuation bytes (binary 10xxxxxx), so the three bytes
    // of "万" count as one.
    for (char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// The block of the first symbol prefix (longest first) `word` starts with, and the prefix length.
std::optional<std::pair<int, size_t>> MatchSymbolPrefix(std::string_view word) {
    const auto& prefixes = SymbolPrefixes();
    // Longest first, because "$$$a" also starts with "$" and "$$", which stand for other blocks.
    for (size_t length = 3; length >= 1; --length) {
        // At least one byte has to follow the prefix: LetterUnitLevel reads the letter at that
        // position.
        if (word.size() <= length) continue;
        for (size_t i = 0; i < prefixes.size(); ++i)
            if (prefixes[i].size() == length && word.starts_with(prefixes[i]))
                return std::pair{4 + 2 * static_cast<int>(i), length};
    }
    return std::nullopt;
}

// The first block a letter unit can stand for, and where its deciding letter is.
std::optional<std::pair<int, size_t>> LetterUnitStart(std::string_view word) {
    const size_t length = CodePointCount(word);
    if (length == 2) return std::pair{0, size_t{0}};
    if (length < 3) return std::nullopt;
    if (word.find_first_of(kSymbols) == std::string_view::npos) return std::pair{2, size_t{0}};
    return MatchSymbolPrefix(word);
}

// The lowest level that shows the letter unit `word`.
std::optional<int32_t> LetterUnitLevel(std::string_view word) {
    const auto start = LetterUnitStart(word);
    if (!start) return std::nullopt;
    const auto [firstBlock, deciding] = *start;
    // Only this letter decides; the repeats after it are not compared. For "BB" the first block is
    // 0, upper case makes it 1 and the letter is 1, so the level is 3 * (26 + 1 + 5) = 96, which
    // WriteLetterUnit shows as "BB" again.
    const char c = word[deciding];
    const bool lower = c >= 'a' && c <= 'z';
    const bool upper = c >= 'A' && c <= 'Z';
    if (!lower && !upper) return std::nullopt;
    const int letter = c - (lower ? 'a' : 'A');
    return 3 * (kLettersPerBlock * (firstBlock + (upper ? 1 : 0)) + letter + 5);
}

int32_t UnitWordLevel(const std::string& word) {
    static const std::array<std::pair<std::string_view, int32_t>, 11> fixedWords = {{
        {"", 0},
        {"个", 0},
        {"個", 0},
        {"十", 1},
        {"百", 2},
        {"千", 3},
        {"万", 4},
        {"萬", 4},
        {"亿", 8},
        {"億", 8},
        {"兆", 12},
    }};
    for (const auto& [text, level] : fixedWords)
        if (word == text) return level;
    if (const auto level = LetterUnitLevel(word)) return *level;
    // An unknown word falls back to level 0, so the amount keeps its number and loses only the
    // unit.
    engine::Log::Error("生成BigNumber时传入了不正确的单位字符：{}", word);
    return 0;
}

// The exponent piece of a table text: a "+" or "-" in it gives the sign.
int32_t TableExponent(std::string piece) {
    const char sign = piece.find('+') != std::string::npos ? '+' : (piece.find('-') != std::string::npos ? '-' : 0);
    if (sign != 0) std::erase(piece, sign);
    const int32_t magnitude = NumberText::ParseInt32(piece).value_or(0);
    return sign == '-' ? -magnitude : magnitude;
}

// The decimals of a fixed-point format: "f" or "F" and up to two digits ("F" alone is two).
std::optional<int> FormatDecimals(const std::string& format) {
    if (format.empty() || (format[0] != 'f' && format[0] != 'F') || format.size() > 3) return std::nullopt;
    int decimals = format.size() == 1 ? 2 : 0;
    for (char c : format.substr(1)) {
        if (c < '0' || c > '9') return std::nullopt;
        decimals = decimals * 10 + (c - '0');
    }
    return decimals;
}

BigNumber::UnitTranslator& Translator() {
    // A local static is built on first use, so amounts can be formatted even while other globals
    // are still being initialised.
    static BigNumber::UnitTranslator translator;
    return translator;
}

std::string Translate(const std::string& word) {
    return Translator() ? Translator()(word) : word;
}

BigNumber Normalised(BigNumber value) {
    value.update();
    return value;
}

} // namespace

const BigNumber BigNumber::Zero{};

void BigNumber::SetUnitTranslator(UnitTranslator translator) {
    Translator() = std::move(translator);
}

BigNumber::BigNumber(int n) : BigNumber(static_cast<double>(n), 0) {}

BigNumber::BigNumber(double d) : BigNumber(d, 0) {}

BigNumber::BigNumber(float f) : BigNumber(static_cast<double>(f), 0) {}

// The other numeric constructors end up here. BigNumber(2500.0) becomes a mantissa of about 2.5 at
// level 3.
BigNumber::BigNumber(double d, int p) : number(d), level(p) {
    update();
}

BigNumber::BigNumber(const std::string& tableText) {
    if (tableText.empty()) return;
    std::string text = tableText;
    // Every 'b' is dropped before parsing, so "1.5e3b" reads as 1.5 at level 3.
    std::erase(text, 'b');
    const char marker = text.find('E') != std::string::npos ? 'E' : 'e';
    const auto split = text.find(marker);
    if (split != std::string::npos) {
        // With an exponent marker the text is always accepted: an unreadable mantissa counts as 1
        // and an unreadable exponent as 0. Anything from a second marker on is ignored, so "1e5e7"
        // has exponent 5.
        const std::string rest = text.substr(split + 1);
        *this = BigNumber(NumberText::ParseDouble(std::string_view(text).substr(0, split)).value_or(1.0),
                          TableExponent(rest.substr(0, rest.find(marker))));
        return;
    }
    if (const auto value = NumberText::ParseDouble(text)) {
        *this = BigNumber(*value);
        return;
    }
    engine::Log::Warn("BigNumber: unreadable table text \"{}\", using 0", engine::LogText(tableText));
}

BigNumber::BigNumber(double d, const std::string& unitWord) : BigNumber(d, UnitWordLevel(unitWord)) {}

void BigNumber::HandleNaN() {
    // Covers infinities as well as NaN. The level is left alone, so the amount becomes 10^level.
    if (!std::isfinite(number)) number = 1;
}

BigNumber BigNumber::NormaliseSlowly(BigNumber value) {
    double& number = value.number;
    int32_t& level = value.level;
    // Has to come first: NaN fails every comparison below, and converting a non-finite value to an
    // integer is undefined.
    value.HandleNaN();
    // Negative amounts do not exist here; they become Zero, which also resets the level to 0.
    if (number <= 0) return Zero;
    if (number >= 1 && number < 10) return value;
    // The scale tables cover only the range between these limits. 1e15 has 16 digits and would
    // need index 15 of a 15-entry table; a value below 1e-4 would need a shift of 5 or more where
    // the last index is 4.
    if (number >= 1e15 || number < 1e-4) {
        const auto [mantissa, exponent] = Scientific15(number);
        return Raw(mantissa, int64_t{level} + exponent);
    }
    if (number >= 10) {
        // 12345 has five digits, so it is scaled by 1e-4 and the level rises by 4. The level is
        // added up in 64 bits so that the sum cannot overflow before Raw receives it.
        const int digits = DecimalDigits(static_cast<int64_t>(number));
        return Raw(number * static_cast<double>(kNegPow10F[digits - 1]), int64_t{level} + digits - 1);
    }
    const int shift = ZerosAfterPoint(number) + 1;
    return Raw(number * static_cast<double>(kPow10F[shift]), int64_t{level} - shift);
}

// Below level 4 the amount is written out in full, above that as a number in its unit. 9.9996 at
// level 3 with no decimals rounds to "10000", one digit too many, so it is formatted again as
// 0.99996 at level 4 and reads "1.000万".
std::string BigNumber::Format(int wholeDecimals, int unitDecimals) const {
    char text[NumberText::kFixedRoom + kUnitRoom];
    char* end = nullptr;
    if (level < 4) {
        // Negated in 64 bits, because the lowest 32-bit level has no positive counterpart.
        const double whole = number * (level >= 0 ? kPow10[level] : NegPow10(static_cast<uint64_t>(-int64_t{level})));
        end = NumberText::WriteFixed(text, whole, wholeDecimals);
    } else {
        // The digits to show before the point, less one. 万 and 亿 span four levels each, 兆 the
        // three from 12 to 14, and letter units three starting at multiples of 3. 1.2345 at level
        // 5 has place 1 and reads "12.345万".
        const int32_t place = level < 15 ? (level - 4) % 4 : level % 3;
        end = NumberText::WriteFixed(text, number * kPow10[place], unitDecimals);
    }
    // A value that rounds up to the top of its unit is written in the next one, so one amount always reads the
    // same: "1.000aa", never "1000.000兆" for a hair less.
    if (WholeDigits(text, end) > UnitDigits(level) && level < std::numeric_limits<int32_t>::max())
        return Raw(number / 10, int64_t{level} + 1).Format(wholeDecimals, unitDecimals);
    if (level < 4) return std::string(text, end);
    // The fixed units pass through the translator and may come back at any length, so they are
    // appended as strings; letter units have a known limit and go straight into the buffer.
    if (level < 15) return std::string(text, end) + GetPowString();
    return std::string(text, WriteLetterUnit(end, level));
}

std::string BigNumber::ToString() const {
    return Format(0, 3);
}

std::string BigNumber::ToStringEx(const std::string& format) const {
    const auto decimals = FormatDecimals(format);
    // The requested decimals apply with and without a unit: "F1" gives "1234.5" at level 3 and
    // "12.3万" at level 5 for a mantissa of 1.2345.
    if (decimals) return Format(*decimals, *decimals);
    engine::Log::Warn("BigNumber: unsupported number format \"{}\", using the standard one", format);
    return ToString();
}

std::string BigNumber::GetPowString() const {
    if (level < 4) return "";
    if (level < 8) return Translate("万");
    if (level < 12) return Translate("亿");
    if (level < 15) return Translate("兆");
    char unit[kUnitRoom];
    return std::string(unit, WriteLetterUnit(unit, level));
}

BigNumber operator+(const BigNumber& a, double d) {
    return a + BigNumber(d);
}

BigNumber operator-(const BigNumber& a, const BigNumber& b) {
    if (b.number == 0) return Normalised(a); // zero has level 0, which must not outrank an amount below 1
    // Subtraction stops at zero: 3 - 5 gives Zero. Comparing the levels first is valid only
    // because both mantissas are in normal form.
    if (b.level > a.level || (b.level == a.level && b.number >= a.number)) return BigNumber::Zero;
    if (a.level == b.level) return Normalised(BigNumber::Raw(a.number - b.number, a.level));
    // The smaller amount is scaled to the larger one's level: for 5 * 10^3 - 2 * 10^2 the gap is
    // 1, and 5 - 0.2 leaves 4.8 at level 3.
    const auto gap = static_cast<uint64_t>(int64_t{a.level} - b.level);
    return Normalised(BigNumber::Raw(a.number - b.number * BigNumber::NegPow10(gap), a.level));
}

BigNumber operator-(const BigNumber& a, double d) {
    return a - BigNumber(d);
}

BigNumber operator*(const BigNumber& a, double d) {
    // Works on a normalised copy, so the factor meets a mantissa below 10 and the operand stays
    // unchanged.
    BigNumber product = Normalised(a);
    product.number *= d;
    return Normalised(product);
}

BigNumber operator/(const BigNumber& a, double d) {
    // Dividing by zero returns the dividend unchanged instead of producing an infinity.
    if (d == 0) return a;
    BigNumber quotient = Normalised(a);
    quotient.number /= d;
    return Normalised(quotient);
}

BigNumber operator/(const BigNumber& a, const BigNumber& b) {
    if (b.number == 0 || !std::isfinite(b.number)) return a;
    // Mantissas divide and levels subtract: 6 * 10^8 / (3 * 10^5) is 2 * 10^3. A quotient below 1,
    // such as 2 / 4, is brought back to normal form as 5 at one level lower.
    return Normalised(BigNumber::Raw(a.number / b.number, int64_t{a.level} - b.level));
}
