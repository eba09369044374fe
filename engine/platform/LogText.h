#pragma once
// LogText: text from outside the program (a server's reply, a stored value, a game file) made safe for one log line.
// - Control characters are written as escapes ("\r", "\n", "\t", "\x1b"), so a reply can neither start a line of
//   its own nor reach the terminal as a command; so are bytes that are not UTF-8 and the C1 controls.
// - Text longer than `limit` bytes is cut at a character's start and ends in "…"; escapes count towards it.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr std::size_t kLogTextLimit = 80;

std::string LogText(std::string_view text, std::size_t limit = kLogTextLimit);

} // namespace engine
