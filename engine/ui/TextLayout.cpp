/*
 * Flattens coloured runs into one list of measured glyphs, cuts that list into lines, and rebuilds
 * runs for each line. LayOutLines splits at '\n' and hands each non-empty paragraph to
 * WrapParagraph when there is a width; MakeLine turns a glyph range back into text. JoinLines goes
 * the other way, from lines to a single list of runs.
 */
#include "engine/ui/TextLayout.h"

#include "engine/ui/FontMetrics.h"
#include "engine/ui/Utf8.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace engine {

namespace {

// Rounding in the advances' sum must not wrap a text laid out at its own preferred width.
constexpr float kWidthSlack = 1e-3f;

// The run index lets MakeLine recover the colour after the text has been flattened.
struct Glyph {
    char32_t character;
    std::uint32_t run;
    float advance;
};

bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u3000';
}

bool IsIn(char32_t c, std::u32string_view set) {
    return set.find(c) != std::u32string_view::npos;
}

bool ClosesPhrase(char32_t c) {
    return IsIn(c, U"，。、；：？！）」』】》〉〕”’…—～·,.;:?!)]}%");
}

bool OpensPhrase(char32_t c) {
    return IsIn(c, U"（「『【《〈〔“‘([{");
}

// Whether a wrapped line may end between these two characters.
bool CanBreakBetween(char32_t before, char32_t after) {
    if (IsSpace(after)) return false; // spaces stay at the end of the line they follow
    if (IsSpace(before)) return true;
    // Tested after the spaces, so "a (b" may still break before the bracket, while a CJK character
    // followed by a full stop may not be split.
    if (ClosesPhrase(after) || OpensPhrase(before)) return false;
    // Two neighbouring characters that are both non-CJK never allow a break, which keeps Latin
    // words whole.
    return IsCjk(before) || IsCjk(after);
}

std::vector<Glyph> Glyphs(const std::vector<TextRun>& runs, float fontSize, const FontMetrics& metrics) {
    std::vector<Glyph> glyphs;
    for (std::uint32_t run = 0; run < runs.size(); ++run) {
        for (const char32_t c : DecodeUtf8(runs[run].text))
            glyphs.push_back({c, run, c == U'\n' ? 0.0f : metrics.Advance(c, fontSize)});
    }
    return glyphs;
}

// Covers the half-open range from begin to end; an empty range gives a line with no runs and zero
// width.
TextLine MakeLine(const std::vector<Glyph>& glyphs, std::size_t begin, std::size_t end,
                  const std::vector<TextRun>& runs) {
    TextLine line;
    for (std::size_t i = begin; i < end; ++i) {
        const Glyph& glyph = glyphs[i];
        if (line.runs.empty() || (i > begin && glyphs[i - 1].run != glyph.run))
            line.runs.push_back({{}, runs[glyph.run].color});
        AppendUtf8(line.runs.back().text, glyph.character);
        line.width += glyph.advance;
    }
    return line;
}

// One paragraph (no '\n' inside) cut to the width.
void WrapParagraph(const std::vector<Glyph>& glyphs, std::size_t begin, std::size_t end, float limit,
                   const std::vector<TextRun>& runs, std::vector<TextLine>& lines) {
    std::size_t start = begin;
    while (true) {
        // With advances of 10 and a limit of 50, "ab cde" overflows at 'e'. The last break was
        // before 'c', so "ab" is emitted without its space and the next line starts at 'c'.
        float width = 0;
        std::size_t lastBreak = start;
        std::size_t k = start;
        for (; k < end; ++k) {
            // Recorded before the overflow test, so a break directly in front of the glyph that
            // does not fit can still be used.
            if (k > start && CanBreakBetween(glyphs[k - 1].character, glyphs[k].character)) lastBreak = k;
            const bool overflows = width + glyphs[k].advance > limit + kWidthSlack;
            // The first glyph is accepted whatever its width, so each pass consumes at least one
            // and the loop ends. Spaces never overflow; they hang past the limit.
            if (k > start && !IsSpace(glyphs[k].character) && overflows) break;
            width += glyphs[k].advance;
        }
        // The paragraph's last line is not trimmed, so its trailing spaces count in its width.
        if (k == end) {
            lines.push_back(MakeLine(glyphs, start, end, runs));
            return;
        }
        const std::size_t cut = lastBreak > start ? lastBreak : k;
        std::size_t lineEnd = cut;
        // Trims only the emitted line; the next one starts at the cut, so the spaces between
        // belong to neither.
        while (lineEnd > start && IsSpace(glyphs[lineEnd - 1].character))
            --lineEnd;
        lines.push_back(MakeLine(glyphs, start, lineEnd, runs));
        start = cut;
    }
}

} // namespace

std::vector<TextLine> LayOutLines(const std::vector<TextRun>& runs, float fontSize, std::optional<float> wrapWidth,
                                  const FontMetrics& metrics) {
    const std::vector<Glyph> glyphs = Glyphs(runs, fontSize, metrics);
    std::vector<TextLine> lines;
    std::size_t begin = 0;
    while (true) {
        std::size_t end = begin;
        while (end < glyphs.size() && glyphs[end].character != U'\n')
            ++end;
        if (wrapWidth && end > begin)
            WrapParagraph(glyphs, begin, end, *wrapWidth, runs, lines);
        else
            lines.push_back(MakeLine(glyphs, begin, end, runs));
        // Checked after the line is added, so empty input gives one empty line and "a\n" gives
        // two.
        if (end == glyphs.size()) return lines;
        begin = end + 1;
    }
}

std::vector<TextRun> JoinLines(const std::vector<TextLine>& lines) {
    std::vector<TextRun> runs;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            // The break normally joins the preceding run; only when the text starts with empty
            // lines does it need a run of its own.
            if (runs.empty())
                runs.push_back({"\n", Color{}});
            else
                runs.back().text += '\n';
        }
        for (const TextRun& run : lines[i].runs) {
            // Equal colours merge across line breaks, so two lines in one colour become a single
            // run.
            if (!runs.empty() && runs.back().color == run.color)
                runs.back().text += run.text;
            else
                runs.push_back(run);
        }
    }
    return runs;
}

} // namespace engine
