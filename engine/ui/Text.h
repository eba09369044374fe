#pragma once
// Text: a UTF-8 string drawn in its rect.
// - With rich text on (the default), colour tags split it into coloured runs (see RichText); off, the
//   tags are shown as typed.
// - Lines break at '\n'; with wrap on they also break to fit the rect's width (see TextLayout). Each line
//   is aligned in the rect by the alignment.
// - PreferredWidth is the widest line unwrapped, by the installed font metrics (tags take no room);
//   PreferredHeight is the number of lines as drawn (wrapped at the rect's width) × the line height.
// - Its mesh is one quad per visible character (spaces excepted) in its run's colour, for glyph effects:
//   the character's cell, its advance wide and one line high. The k-th quad's u runs from k to k + 1 and
//   its v from 0 (bottom) to 1 (top), so the window can find the glyph a vertex belongs to.
// - The layout is measured once and kept until the text, its settings, its width or the metrics change.
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// The alignments by name, for templates.
const std::vector<std::pair<std::string, TextAnchor>>& TextAnchorNames();
// Where the alignment puts the text: 0 left / top, 0.5 centre, 1 right / bottom.
Vector2 AlignmentFractions(TextAnchor anchor);

class Text : public Graphic {
public:
    Text() : Graphic(GraphicForm::Text) {}
    const std::string& GetText() const;
    void SetText(std::string text);
    int FontSize() const;
    void SetFontSize(int size);
    TextAnchor Alignment() const;
    void SetAlignment(TextAnchor alignment);
    bool RichText() const;
    void SetRichText(bool richText);
    bool Wrap() const;
    void SetWrap(bool wrap);

    // The runs in drawing order; the text's colour where no tag says otherwise.
    std::vector<TextRun> Runs() const;
    // The lines as drawn, and the same as runs with a '\n' between lines.
    std::vector<TextLine> Lines() const;
    std::vector<TextRun> LineRuns() const;
    // The characters of the mesh's quads, in their order.
    std::u32string MeshGlyphs() const;
    // The characters shown, without tags.
    std::string VisibleText() const;
    float PreferredWidth() const;
    float PreferredHeight() const;
    Vector2 PreferredSize() const override;

    static void Describe(ComponentFields<Text>& fields);

protected:
    void PopulateMesh(Mesh& mesh) const override;

private:
    // Measured with a stand-in for the text's own colour, so a colour tween measures nothing again.
    struct Measured {
        std::string text;
        bool richText = false;
        int fontSize = -1;
        std::optional<float> wrapWidth;
        unsigned metrics = 0;

        std::vector<TextRun> runs;
        std::vector<TextLine> lines;
        std::vector<TextRun> lineRuns;
        std::optional<float> unwrappedWidth;
    };
    const Measured& Measure() const;
    std::vector<TextRun> Resolved(std::vector<TextRun> runs) const;

    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    bool wrap = false;
    mutable Measured measured;
};

} // namespace engine
