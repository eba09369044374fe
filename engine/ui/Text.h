#pragma once
// Text: a UTF-8 string drawn in its rect.
// - With rich text on (the default), colour tags split it into coloured runs (see RichText); off, the
//   tags are shown as typed.
// - Lines break only at '\n'; each line is aligned in the rect by the alignment.
// - PreferredWidth is the widest line by the installed font metrics (tags take no room);
//   PreferredHeight is the number of lines × the line height.
// - Its mesh is one quad per visible character (spaces excepted) in its run's colour, for glyph effects.
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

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
    const std::string& GetText() const;
    void SetText(std::string text);
    int FontSize() const;
    void SetFontSize(int size);
    TextAnchor Alignment() const;
    void SetAlignment(TextAnchor alignment);
    bool RichText() const;
    void SetRichText(bool richText);

    // The runs in drawing order; the text's colour where no tag says otherwise.
    std::vector<TextRun> Runs() const;
    // The characters shown, without tags.
    std::string VisibleText() const;
    float PreferredWidth() const;
    float PreferredHeight() const;
    Vector2 PreferredSize() const override;

    static void Describe(ComponentFields<Text>& fields);

protected:
    void PopulateMesh(Mesh& mesh) const override;

private:
    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
};

} // namespace engine
