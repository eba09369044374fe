/*
 * Walks the text one character at a time, copying the printable ones and replacing the rest with
 * escapes made of printable ASCII, until the text or the limit ends.
 */
#include "engine/platform/LogText.h"

#include <fmt/format.h>

namespace engine {

namespace {

// The length of the UTF-8 character starting at `at`, or 0 when the bytes there are not one.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // The lead byte's top bits give the length: 0xC3 is 110 00011, so two bytes. A continuation
    // byte as lead gives 0.
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    // A character cut off by the end of the text counts as bad bytes, which also keeps the loop
    // below in bounds.
    if (length == 0 || at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 0;
    // U+0080..U+009F are controls too (0xC2 0x9B is a terminal's CSI).
    if (length == 2 && lead == 0xC2 && static_cast<unsigned char>(text[at + 1]) < 0xA0) return 0;
    return length;
}

std::string Escape(unsigned char byte) {
    switch (byte) {
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    case '\t':
        return "\\t";
    // Doubled, so that a backslash in the text cannot pass for one of these escapes.
    case '\\':
        return "\\\\";
    default:
        return fmt::format("\\x{:02x}", byte);
    }
}

} // namespace

std::string LogText(std::string_view text, std::size_t limit) {
    std::string safe;
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        const std::size_t length = CharacterLength(text, at);
        const bool plain = length > 1 || (length == 1 && byte >= 0x20 && byte != 0x7F && byte != '\\');
        const std::string piece = plain ? std::string(text.substr(at, length)) : Escape(byte);
        // The mark comes on top of the limit. With a limit of 5, "abc" and two newlines give abc\n
        // and then the mark, since the second escape would make 7 bytes. An escape is never split.
        if (safe.size() + piece.size() > limit) return safe + "…";
        safe += piece;
        // After a bad byte the scan moves on by one only, since the next byte may start a good
        // character.
        at += plain ? length : 1;
    }
    return safe;
}

} // namespace engine
