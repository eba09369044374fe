/*
 * Converts between UTF-8 bytes and code points, and measures and tests text by character.
 * DecodeUtf8, and CharacterLength behind FirstCharacters, take a sequence's length from ReadLead
 * and then check its continuation bytes. When the check fails both step a single byte, so they
 * divide a text at the same places. IsBlank decodes the text and looks each code point up in a
 * table of ranges.
 */
#include "engine/ui/Utf8.h"

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

struct Lead {
    int length; // 0: not a lead byte
    char32_t bits;
};

// Sorts a byte by its high bits and keeps the payload bits below them. Continuation bytes (0x80 to
// 0xBF) match no pattern and get length 0, as do 0xF8 and above.
Lead ReadLead(unsigned char byte) {
    if (byte < 0x80) return {1, byte};
    if ((byte & 0xE0) == 0xC0) return {2, static_cast<char32_t>(byte & 0x1F)};
    if ((byte & 0xF0) == 0xE0) return {3, static_cast<char32_t>(byte & 0x0F)};
    if ((byte & 0xF8) == 0xF0) return {4, static_cast<char32_t>(byte & 0x07)};
    return {0, 0};
}

// The length of the character at `at`: a lead byte's length when its continuation bytes follow, else 1.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
    const auto length = static_cast<std::size_t>(ReadLead(static_cast<unsigned char>(text[at])).length);
    // The size is checked before the loop, which would otherwise read past the end of a cut
    // sequence.
    if (length < 2 || at + length > text.size()) return 1;
    for (std::size_t k = 1; k < length; ++k)
        if ((static_cast<unsigned char>(text[at + k]) & 0xC0) != 0x80) return 1;
    return length;
}

struct CodeRange {
    char32_t first;
    char32_t last;
};

// Unicode's White_Space and Default_Ignorable_Code_Point characters, and the controls.
constexpr CodeRange kDrawnAsNothing[] = {
    {0x0000, 0x0020},   {0x007F, 0x00A0},   {0x00AD, 0x00AD},   {0x034F, 0x034F}, {0x061C, 0x061C}, {0x115F, 0x1160},
    {0x1680, 0x1680},   {0x17B4, 0x17B5},   {0x180B, 0x180F},   {0x2000, 0x200F}, {0x2028, 0x202F}, {0x205F, 0x206F},
    {0x3000, 0x3000},   {0x3164, 0x3164},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8},
    {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

bool DrawnAsNothing(char32_t code) {
    for (const CodeRange& range : kDrawnAsNothing)
        if (code >= range.first && code <= range.last) return true;
    return false;
}

} // namespace

std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t taken = 0; taken < count && at < text.size(); ++taken)
        at += CharacterLength(text, at);
    return text.substr(0, at);
}

bool IsBlank(std::string_view text) {
    // An empty text counts as blank. A malformed byte decodes to U+FFFD, which lies in none of the
    // ranges, so it makes the text count as visible.
    for (const char32_t code : DecodeUtf8(text))
        if (!DrawnAsNothing(code)) return false;
    return true;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    // Each code point uses up at least one byte, so the byte count is room enough.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto [length, bits] = ReadLead(static_cast<unsigned char>(text[i]));
        char32_t code = bits;
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            code = (code << 6) | (next & 0x3F);
        }
        if (valid) {
            out.push_back(code);
            i += length;
        } else {
            out.push_back(kReplacement);
            ++i;
        }
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t code) {
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = kReplacement;
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
        return;
    }
    const int length = code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
    constexpr unsigned char leads[] = {0, 0, 0xC0, 0xE0, 0xF0};
    // For 0x20AC the length is 3: the lead is 0xE0 | 0x2 = E2, then the loop writes 82 and AC,
    // higher bits first.
    out.push_back(static_cast<char>(leads[length] | (code >> (6 * (length - 1)))));
    for (int k = length - 2; k >= 0; --k)
        out.push_back(static_cast<char>(0x80 | ((code >> (6 * k)) & 0x3F)));
}

} // namespace engine
