/*
 * Plays a dialogue layer's entrance in two steps. Show records the line and its callback, stops
 * what is still moving and puts the parts at their start places; the next Update takes that record
 * and builds one tween sequence from it. The pending flag carries the request between them, so
 * several Shows before one Update leave a single entrance, that of the last. Parts that are not
 * bound are skipped.
 */
#include "progression/GuideTalkLayer.h"

#include "core/LanguageManager.h"
#include "engine/components/TweenSystem.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UiTweens.h"

#include <utility>

template <class T>
void GuideTalkLayer::DescribeLayer(engine::ComponentFields<T>& fields, const char* speaker, const char* talk) {
    using Self = GuideTalkLayer;
    // The fields belong to the base while Bind works on T, so each member pointer is cast to a
    // member of T; T has to derive from GuideTalkLayer.
    fields
        .template Bind<engine::Image>("img_black_bg", static_cast<engine::Ref<engine::Image> T::*>(&Self::img_black_bg))
        .template Bind<engine::RectTransform>(speaker,
                                              static_cast<engine::Ref<engine::RectTransform> T::*>(&Self::img_speaker))
        .template Bind<engine::RectTransform>("img_bg",
                                              static_cast<engine::Ref<engine::RectTransform> T::*>(&Self::img_bg))
        .template Bind<engine::Text>(talk, static_cast<engine::Ref<engine::Text> T::*>(&Self::text_talk))
        .template Bind<engine::RectTransform>("btn_ok",
                                              static_cast<engine::Ref<engine::RectTransform> T::*>(&Self::btn_ok))
        .template Bind<engine::GameObject>("hand", static_cast<engine::Ref<engine::GameObject> T::*>(&Self::hand));
}

void layer_xiaomishu_guide::Describe(engine::ComponentFields<layer_xiaomishu_guide>& fields) {
    DescribeLayer(fields, "img_xiaomishu", "text_mishu_talk");
}

void layer_laowang_guide::Describe(engine::ComponentFields<layer_laowang_guide>& fields) {
    DescribeLayer(fields, "img_laowang", "text_laowang_talk");
}

void layer_wait_guide::Describe(engine::ComponentFields<layer_wait_guide>& fields) {
    DescribeLayer(fields, "img_xiaomishu", "text_mishu_talk");
}

void layer_laowang_guide::Show() {
    GuideTalkLayer::Show(LanguageManager::GetLanguageString(Line));
}

void GuideTalkLayer::Show(const std::string& talk, std::function<void()> ac) {
    pendingTalk = talk;
    pendingCallback = std::move(ac);
    pending = true;
    entrance.Kill();
    if (hand) hand->SetActive(false);
    if (text_talk) {
        // The typing is stopped before the text is emptied, or it could write the old line back.
        TweensOf(*this).KillTarget(engine::TweenKey(*text_talk));
        text_talk->SetText("");
    }
    if (img_black_bg) img_black_bg->SetColor({0, 0, 0, 0});
    if (img_bg) img_bg->SetAnchoredPosition({0, BoxStartY});
    if (img_speaker) img_speaker->SetAnchoredPosition({SpeakerStartX, img_speaker->AnchoredPosition().y});
    if (btn_ok) btn_ok->SetAnchoredPosition({btn_ok->AnchoredPosition().x, ButtonStartY});
}

// The entrance is made on the frame after Show: a Show while the scene is still being set up would otherwise
// leave it standing still.
void GuideTalkLayer::Update() {
    if (!pending) return;
    pending = false;
    const std::string talk = std::move(pendingTalk);
    // The exchange leaves the member empty for certain, which a plain move of a std::function does
    // not promise.
    std::function<void()> ac = std::exchange(pendingCallback, nullptr);

    entrance = TweensOf(*this).CreateSequence();
    if (img_bg) entrance.Append(DOAnchorPosY(*img_bg, 0, MoveSeconds).SetUpdate(true));
    // Inserted at 0, the fade runs beside the box's rise, not after it. With every part present
    // the speaker follows at 0.3 s, the typing at 0.6 s, the button at 1.6 s and the callback at
    // 1.9 s.
    if (img_black_bg && look.dimAlpha > 0)
        entrance.Insert(0, DOFade(*img_black_bg, look.dimAlpha, MoveSeconds).SetUpdate(true));
    if (img_speaker) entrance.Append(DOAnchorPosX(*img_speaker, look.speakerX, MoveSeconds).SetUpdate(true));
    if (text_talk) {
        entrance.Append(DOText(*text_talk, talk, TypeSeconds).SetUpdate(true));
    }
    if (btn_ok) {
        // The hand hangs on the button's tween, so without a button it stays hidden. The lambda
        // holds its own Ref and tests it when the tween ends.
        engine::Ref<engine::GameObject> pointer = hand;
        entrance.Append(DOAnchorPosY(*btn_ok, ButtonY, MoveSeconds).SetUpdate(true).OnComplete([pointer] {
            if (pointer) pointer->SetActive(true);
        }));
    }
    // Tested when the sequence ends: a layer gone by then no longer runs its callback.
    engine::Ref<GuideTalkLayer> self(this);
    entrance.AppendCallback([self, done = std::move(ac)] {
        if (self && done) done();
    });
    entrance.SetUpdate(true);
}
