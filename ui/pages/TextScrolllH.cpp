/*
 * Runs a ticker text by parking it off the right edge and looping a tween to the left. Both
 * moveMsg forms go through Stop, so a new message replaces the running scroll.
 */
#include "ui/pages/TextScrolllH.h"

#include "engine/platform/Log.h"
#include "engine/res/ComponentFields.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UiTweens.h"
#include "ui/pages/GameUI.h"

void TextScrolllH::Describe(engine::ComponentFields<TextScrolllH>& fields) {
    fields.Bind("text_msg", &TextScrolllH::text_msg);
}

void TextScrolllH::moveMsg(const std::string& msg) {
    if (text_msg) text_msg->SetText(msg);
    moveMsg();
}

void TextScrolllH::moveMsg() {
    // Kills the old tween before parking, so the new one starts from the park and not from
    // mid-screen.
    Stop();
    if (!text_msg) return;
    const float W = GameUI::GameUIWidth;
    if (W <= 0) {
        engine::Log::Warn("TextScrolllH: the interface is not measured yet; the text stays parked");
        return;
    }
    const float wide = text_msg->PreferredWidth() + 200;
    // With W = 1000 and a text 300 wide, the park is x = 650, wide is 500, the end is x = -679 and
    // a pass takes 1500 / 200 = 7.5 s.
    scroll = DOAnchorPosX(text_msg->Rect(), -((W - 142) / 2 + wide / 2), (wide + W) / (W / 5))
                 .SetEase(engine::Ease::Linear)
                 .SetUpdate(true)
                 .SetLoops(-1, engine::LoopType::Restart);
}

void TextScrolllH::Stop() {
    scroll.Kill();
    if (!text_msg) return;
    const float W = GameUI::GameUIWidth;
    text_msg->Rect().SetAnchoredPosition({W / 2 + text_msg->PreferredWidth() / 2, 0});
}
