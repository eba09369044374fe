/*
 * Cuts the text once, in the constructor, into back-to-back byte ranges that cover it from start
 * to end. Shown then rebuilds a shortened text from those ranges without parsing again. The ranges
 * are offsets into the object's own copy, so the view passed in is not needed afterwards.
 */
#include "engine/tween/RichTextTokens.h"

namespace engine {
namespace {

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Length of the tag starting at `at`, or 0 when the '<' there opens no tag.
size_t TagLength(std::string_view text, size_t at) {
    size_t i = at + 1;
    if (i < text.size() && text[i] == '/') ++i;
    const size_t nameStart = i;
    while (i < text.size() && IsLetter(text[i]))
        ++i;
    if (i == nameStart) return 0;
    // A value runs up to '>', but meeting another '<' first means no tag: "<a=<b>" gives the
    // characters '<', 'a' and '=', then the tag "<b>".
    if (i < text.size() && text[i] == '=') {
        ++i;
        while (i < text.size() && text[i] != '>' && text[i] != '<')
            ++i;
    }
    return i < text.size() && text[i] == '>' ? i + 1 - at : 0;
}

size_t CharacterLength(std::string_view text, size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const size_t length = lead < 0x80           ? 1
                          : (lead >> 5) == 0x6  ? 2
                          : (lead >> 4) == 0xE  ? 3
                          : (lead >> 3) == 0x1E ? 4
                                                : 1;
    // A sequence cut off by the end of the text falls back to one byte, so the token never reaches
    // past the source.
    if (at + length > text.size()) return 1;
    for (size_t i = 1; i < length; ++i) {
        if (!IsContinuation(static_cast<unsigned char>(text[at + i]))) return 1;
    }
    return length;
}

} // namespace

RichTextTokens::RichTextTokens(std::string_view text) : source(text) {
    const std::string_view all(source);
    size_t at = 0;
    while (at < all.size()) {
        const size_t tag = all[at] == '<' ? TagLength(all, at) : 0;
        const size_t length = tag > 0 ? tag : CharacterLength(all, at);
        tokens.push_back({at, length, tag > 0});
        if (tag == 0) ++characters;
        // Both length functions give at least 1 here, so the loop always moves on.
        at += length;
    }
}

std::string RichTextTokens::Shown(int count) const {
    std::string shown;
    shown.reserve(source.size());
    int taken = 0;
    for (const Token& token : tokens) {
        // Keeps going after the count is used up, because later tags are still needed: "<b>ab</b>"
        // with count 1 gives "<b>a</b>". A count of zero or less leaves just the tags.
        if (!token.tag && taken++ >= count) continue;
        shown.append(source, token.offset, token.length);
    }
    return shown;
}

} // namespace engine
