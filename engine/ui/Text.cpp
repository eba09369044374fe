#include "engine/ui/Text.h"

#include "engine/res/ComponentFields.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Utf8.h"

#include <algorithm>

namespace engine {

namespace {

struct Glyph {
    char32_t character;
    Color color;
};

// The shown characters with their colours, line by line.
std::vector<std::vector<Glyph>> Lines(const std::vector<TextRun>& runs) {
    std::vector<std::vector<Glyph>> lines(1);
    for (const auto& run : runs) {
        for (const char32_t character : DecodeUtf8(run.text)) {
            if (character == U'\n')
                lines.emplace_back();
            else
                lines.back().push_back({character, run.color});
        }
    }
    return lines;
}

float LineWidth(const std::vector<Glyph>& line, float fontSize) {
    const FontMetrics& metrics = FontMetrics::Current();
    float width = 0;
    for (const auto& glyph : line)
        width += metrics.Advance(glyph.character, fontSize);
    return width;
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

std::vector<TextRun> Text::Runs() const {
    if (richText) return ParseColorRuns(text, GetColor());
    if (text.empty()) return {};
    return {TextRun{text, GetColor()}};
}

std::string Text::VisibleText() const {
    return richText ? StripColorTags(text) : text;
}

float Text::PreferredWidth() const {
    float widest = 0;
    for (const auto& line : Lines(Runs()))
        widest = std::max(widest, LineWidth(line, static_cast<float>(fontSize)));
    return widest;
}

float Text::PreferredHeight() const {
    return static_cast<float>(Lines(Runs()).size()) * FontMetrics::Current().LineHeight(static_cast<float>(fontSize));
}

Vector2 Text::PreferredSize() const {
    return {PreferredWidth(), PreferredHeight()};
}

void Text::PopulateMesh(Mesh& mesh) const {
    const FontMetrics& metrics = FontMetrics::Current();
    const float size = static_cast<float>(fontSize), lineHeight = metrics.LineHeight(size);
    const engine::Rect rect = Rect().GetRect();
    const Vector2 align = AlignmentFractions(alignment);
    const auto lines = Lines(Runs());
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    float lineTop = rect.y + rect.height - (rect.height - blockHeight) * align.y;
    for (const auto& line : lines) {
        float x = rect.x + (rect.width - LineWidth(line, size)) * align.x;
        const float bottom = lineTop - lineHeight + (lineHeight - size) * 0.5f;
        for (const auto& glyph : line) {
            const float advance = metrics.Advance(glyph.character, size);
            if (glyph.character != U' ') mesh.AddRect({x, bottom}, {x + advance, bottom + size}, glyph.color);
            x += advance;
        }
        lineTop -= lineHeight;
    }
}

void Text::Describe(ComponentFields<Text>& fields) {
    DescribeGraphic(fields);
    fields.Setting("text", &Text::text)
        .Setting("fontSize", &Text::SetFontSize)
        .Enum("alignment", &Text::alignment, TextAnchorNames())
        .Setting("richText", &Text::richText);
}

} // namespace engine
