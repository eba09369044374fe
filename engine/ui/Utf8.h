#pragma once
// Utf8: code points of UTF-8 text. A malformed or cut sequence yields U+FFFD for its first byte and goes on.
#include <string>
#include <string_view>

namespace engine {

std::u32string DecodeUtf8(std::string_view text);
// Appends one code point (one above U+10FFFF or a surrogate as U+FFFD).
void AppendUtf8(std::string& out, char32_t code);

} // namespace engine
