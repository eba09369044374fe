/*
 * Holds a string with its settings and derives everything else from one cached measurement.
 * Measure parses the text into runs, lays them out as lines and stores both; the run and line
 * getters, the preferred sizes and the mesh all go through it. Cached runs carry a placeholder in
 * place of the text's own colour, which is swapped for the real colour only on the way out.
 * Setters just store values, because Measure finds changes by comparing its inputs.
 */
#include "engine/ui/Text.h"

#include "engine/res/ComponentFields.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Utf8.h"

#include <algorithm>

namespace engine {

namespace {

// No colour tag yields it (tags give 0..1).
constexpr Color kOwnColor{-1, -1, -1, -1};

// MeshGlyphs and PopulateMesh must both use this test, or the k-th character would no longer
// belong to the k-th quad.
bool DrawsGlyph(char32_t character) {
    return character != U' ';
}

} // namespace

const std::vector<std::pair<std::string, TextAnchor>>& TextAnchorNames() {
    static const std::vector<std::pair<std::string, TextAnchor>> names = {
        {"UpperLeft", TextAnchor::UpperLeft},       {"UpperCenter", TextAnchor::UpperCenter},
        {"UpperRight", TextAnchor::UpperRight},     {"MiddleLeft", TextAnchor::MiddleLeft},
        {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
        {"LowerLeft", TextAnchor::LowerLeft},       {"LowerCenter", TextAnchor::LowerCenter},
        {"LowerRight", TextAnchor::LowerRight}};
    return names;
}

Vector2 AlignmentFractions(TextAnchor anchor) {
    const int index = static_cast<int>(anchor);
    return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

const std::string& Text::GetText() const {
    return text;
}

void Text::SetText(std::string value) {
    text = std::move(value);
}

int Text::FontSize() const {
    return fontSize;
}

void Text::SetFontSize(int size) {
    fontSize = std::max(0, size);
}

TextAnchor Text::Alignment() const {
    return alignment;
}

void Text::SetAlignment(TextAnchor value) {
    alignment = value;
}

bool Text::RichText() const {
    return richText;
}

void Text::SetRichText(bool value) {
    richText = value;
}

bool Text::Wrap() const {
    return wrap;
}

void Text::SetWrap(bool value) {
    wrap = value;
}

// Returns a reference to the mutable cache, so a later call after a change of input overwrites
// what an earlier caller still holds.
const Text::Measured& Text::Measure() const {
    const unsigned metrics = FontMetrics::Generation();
    const bool sameRuns = measured.text == text && measured.richText == richText;
    // With wrap off the width stays out of the comparison, so resizing the rect causes no new
    // layout.
    const std::optional<float> wrapWidth = wrap ? std::optional(Rect().Size().x) : std::nullopt;
    // The cache starts with font size -1, which SetFontSize can never store, so the first call
    // always lays out.
    if (sameRuns && measured.fontSize == fontSize && measured.wrapWidth == wrapWidth && measured.metrics == metrics)
        return measured;
    // Runs depend only on the string and the rich text flag; a new size, width or font reuses them
    // and redoes just the lines.
    if (!sameRuns) {
        measured.text = text;
        measured.richText = richText;
        measured.runs.clear();
        if (richText)
            measured.runs = ParseColorRuns(text, kOwnColor);
        else if (!text.empty())
            measured.runs.push_back({text, kOwnColor});
    }
    measured.fontSize = fontSize;
    measured.wrapWidth = wrapWidth;
    measured.metrics = metrics;
    measured.lines = LayOutLines(measured.runs, static_cast<float>(fontSize), wrapWidth, FontMetrics::Current());
    measured.lineRuns = JoinLines(measured.lines);
    // Left empty here and filled by PreferredWidth on demand, since it may need a second layout.
    measured.unwrappedWidth.reset();
    return measured;
}

// Takes the runs by value so that the cached ones keep the placeholder and pick up the next colour
// change.
std::vector<TextRun> Text::Resolved(std::vector<TextRun> runs) const {
    for (TextRun& run : runs) {
        if (run.color == kOwnColor) run.color = GetColor();
    }
    return runs;
}

std::vector<TextRun> Text::Runs() const {
    return Resolved(Measure().runs);
}

std::vector<TextLine> Text::Lines() const {
    std::vector<TextLine> lines = Measure().lines;
    for (TextLine& line : lines)
        line.runs = Resolved(std::move(line.runs));
    return lines;
}

std::vector<TextRun> Text::LineRuns() const {
    return Resolved(Measure().lineRuns);
}

// No line break can turn up here, because the layout cuts at '\n' and leaves it out of the lines.
std::u32string Text::MeshGlyphs() const {
    std::u32string glyphs;
    for (const auto& line : Measure().lines) {
        for (const auto& run : line.runs) {
            for (const char32_t character : DecodeUtf8(run.text)) {
                if (DrawsGlyph(character)) glyphs.push_back(character);
            }
        }
    }
    return glyphs;
}

std::string Text::VisibleText() const {
    return richText ? StripColorTags(text) : text;
}

// Lays the runs out again without a width only when the cached lines were wrapped; otherwise those
// lines already are the unwrapped ones. The result written to the cache is visible through m,
// which refers to the same object.
float Text::PreferredWidth() const {
    const Measured& m = Measure();
    if (!m.unwrappedWidth) {
        const auto unwrapped =
            m.wrapWidth ? LayOutLines(m.runs, static_cast<float>(fontSize), std::nullopt, FontMetrics::Current())
                        : m.lines;
        float widest = 0;
        for (const auto& line : unwrapped)
            widest = std::max(widest, line.width);
        measured.unwrappedWidth = widest;
    }
    return *m.unwrappedWidth;
}

// A text without characters still lays out as one line, so its height is one line height rather
// than zero.
float Text::PreferredHeight() const {
    return static_cast<float>(Measure().lines.size()) * FontMetrics::Current().LineHeight(static_cast<float>(fontSize));
}

Vector2 Text::PreferredSize() const {
    return {PreferredWidth(), PreferredHeight()};
}

void Text::PopulateMesh(Mesh& mesh) const {
    const FontMetrics& metrics = FontMetrics::Current();
    const float size = static_cast<float>(fontSize), lineHeight = metrics.LineHeight(size);
    const engine::Rect rect = Rect().GetRect();
    const Vector2 align = AlignmentFractions(alignment);
    const auto& lines = Measure().lines;
    const Color own = GetColor();
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    // In a rect from y 0 to 100, a 40-high block aligned to the middle starts at 100 - 60 * 0.5 =
    // 70 and ends at 30. A block taller than the rect makes the difference negative and spills
    // over according to the same fraction.
    float lineTop = rect.y + rect.height - (rect.height - blockHeight) * align.y;
    float quad = 0;
    for (const auto& line : lines) {
        float x = rect.x + (rect.width - line.width) * align.x;
        const float bottom = lineTop - lineHeight;
        for (const auto& run : line.runs) {
            const Color color = run.color == kOwnColor ? own : run.color;
            for (const char32_t character : DecodeUtf8(run.text)) {
                const float advance = metrics.Advance(character, size);
                if (DrawsGlyph(character)) {
                    mesh.AddQuad({{{x, bottom}, color, {quad, 0}},
                                  {{x, lineTop}, color, {quad, 1}},
                                  {{x + advance, lineTop}, color, {quad + 1, 1}},
                                  {{x + advance, bottom}, color, {quad + 1, 0}}});
                    // Counts drawn quads only and runs on across lines, keeping u in step with
                    // MeshGlyphs.
                    ++quad;
                }
                // Spaces add no quad but must still move the pen.
                x += advance;
            }
        }
        lineTop -= lineHeight;
    }
}

// The font size is set through its setter so that loaded values are clamped too; the other fields
// are written directly.
void Text::Describe(ComponentFields<Text>& fields) {
    DescribeGraphic(fields);
    fields.Setting("text", &Text::text)
        .Setting("fontSize", &Text::SetFontSize)
        .Enum("alignment", &Text::alignment, TextAnchorNames())
        .Setting("richText", &Text::richText)
        .Setting("wrap", &Text::wrap);
}

} // namespace engine
