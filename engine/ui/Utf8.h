#pragma once
// Utf8: code points of UTF-8 text. A malformed or cut sequence yields U+FFFD for its first byte and goes on.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

std::u32string DecodeUtf8(std::string_view text);
// Appends one code point (one above U+10FFFF or a surrogate as U+FFFD).
void AppendUtf8(std::string& out, char32_t code);
// The first `count` characters of the text (all of it when it has fewer); a byte that is not UTF-8 counts as one.
std::string_view FirstCharacters(std::string_view text, std::size_t count);
// True when nothing of the text would show: it holds only spaces of any script (U+3000 too), line and paragraph
// breaks, controls and characters drawn as nothing (zero-width spaces and joiners, direction marks, U+FEFF).
bool IsBlank(std::string_view text);

} // namespace engine
