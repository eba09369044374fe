#include "engine/ui/Utf8.h"

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

struct Lead {
    int length; // 0: not a lead byte
    char32_t bits;
};

Lead ReadLead(unsigned char byte) {
    if (byte < 0x80) return {1, byte};
    if ((byte & 0xE0) == 0xC0) return {2, static_cast<char32_t>(byte & 0x1F)};
    if ((byte & 0xF0) == 0xE0) return {3, static_cast<char32_t>(byte & 0x0F)};
    if ((byte & 0xF8) == 0xF0) return {4, static_cast<char32_t>(byte & 0x07)};
    return {0, 0};
}

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto [length, bits] = ReadLead(static_cast<unsigned char>(text[i]));
        char32_t code = bits;
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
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
    out.push_back(static_cast<char>(leads[length] | (code >> (6 * (length - 1)))));
    for (int k = length - 2; k >= 0; --k)
        out.push_back(static_cast<char>(0x80 | ((code >> (6 * k)) & 0x3F)));
}

} // namespace engine
