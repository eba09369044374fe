#pragma once
// TextLayout: a text's runs cut into lines by the font metrics.
// - Lines break at '\n'. With a wrap width, a line also breaks before it would grow wider than that:
//   between any two CJK characters or a CJK character and its neighbour, and after spaces in Latin text.
//   Closing punctuation ("，。！" …) never starts a line and opening punctuation never ends one.
// - The spaces where a line wraps are dropped; a word longer than the whole width breaks where it must.
//   Every line keeps at least one character, so a narrow width never loses text.
// - Runs keep their colours across breaks. A line's width is the sum of its advances.
// - The same rules serve every metric (the fixed one headless, the window font's), so only the advances
//   differ between the two.
#include "engine/ui/RichText.h"

#include <optional>
#include <vector>

namespace engine {

class FontMetrics;

struct TextLine {
    std::vector<TextRun> runs;
    float width = 0;
};

std::vector<TextLine> LayOutLines(const std::vector<TextRun>& runs, float fontSize, std::optional<float> wrapWidth,
                                  const FontMetrics& metrics);

// The lines as runs again, a '\n' between lines (what the window's text block draws).
std::vector<TextRun> JoinLines(const std::vector<TextLine>& lines);

} // namespace engine
