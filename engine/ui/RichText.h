#pragma once
// RichText: text with colour tags, split into runs of one colour each.
// - `<color=#rrggbb>` or `<color=#rrggbbaa>` (hex in either case) starts a colour; `</color>` ends the
//   latest one. Tags nest.
// - Anything else in angle brackets, a colour tag with a bad value, and a `</color>` with nothing open are
//   shown as text. A colour left open lasts to the end.
// - Runs are never empty; neighbours of the same colour are one run.
#include "engine/math/Color.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextRun {
    std::string text;
    Color color;
};

std::vector<TextRun> ParseColorRuns(std::string_view text, Color base);
// The text with its colour tags taken out.
std::string StripColorTags(std::string_view text);

} // namespace engine
