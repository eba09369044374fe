/*
 * Stages the buy-out result as a chain of tweens, each started by the end of the one before. Open
 * puts the parts in their starting places and calls up, which raises the panel, then the
 * microphone, then has TypeTalk write the line and show the hint. OnClick_bg cuts the chain short
 * or closes, going by the hint's alpha, which is the only record of the state. StopTweens runs
 * before each new movement so that an old one cannot work against it.
 */
#include "progression/PageRankBuy.h"

#include "core/Announce.h"
#include "core/GlobalData.h"
#include "core/LanguageManager.h"
#include "core/ObserverConfig.h"
#include "core/SoundController.h"
#include "engine/components/TweenSystem.h"
#include "engine/res/ComponentFields.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/RankTable.h"
#include "ui/UiTweens.h"
#include "ui/pages/GameUI.h"
#include "ui/pages/TextScrolllH.h"

#include <fmt/format.h>

namespace {

constexpr float kPanelSeconds = 1;
constexpr float kSlideSeconds = 0.5f;

// Tweens are found by the transform they move, so this ends whichever ones run on that rect.
void Kill(const engine::Ref<engine::RectTransform>& rect) {
    if (rect) TweensOf(*rect).KillTarget(engine::TweenKey(rect->GetTransform()));
}

} // namespace

void PageRankBuy::Describe(engine::ComponentFields<PageRankBuy>& fields) {
    DescribePage(fields);
    fields.Bind("panel_bg", &PageRankBuy::panel_bg)
        .Bind("img_pic", &PageRankBuy::img_pic)
        .Bind("rt_huatong", &PageRankBuy::rt_huatong)
        .Bind("text_name", &PageRankBuy::text_name)
        .Bind("text_talk", &PageRankBuy::text_talk)
        .Bind("text_time", &PageRankBuy::text_time)
        .Bind("text_roll_tip", &PageRankBuy::text_roll_tip)
        .Bind("text_tip", &PageRankBuy::text_tip)
        .Bind("textScroll", &PageRankBuy::textScroll);
}

bool PageRankBuy::Open(const PageArgs& args) {
    const bool opened = PageBase::Open(args);
    const int rid = ArgsFrom<Args>(args).rivalID;
    // An unknown id gives a null info: name and speech become empty and no news line is made, but
    // the panel still rises.
    info = RankTable::Instance().GetRankInfo(rid);
    talk = info ? info->speak3 : "";
    if (text_name) text_name->SetText(info ? info->name : "");
    if (panel_bg) panel_bg->SetAnchoredPosition({0, HiddenY});
    SetTipAlpha(0);
    if (img_pic && info) {
        img_pic->SetSprite(info->photo);
        img_pic->SetNativeSize();
    }
    // The portrait starts half the UI width to the right and keeps its height; with a width of 750
    // that is x 375. The slide in up then brings it to 0.
    if (auto* pic = img_pic ? engine::RectTransform::Of(img_pic->GetGameObject()) : nullptr)
        pic->SetAnchoredPosition({GameUI::GameUIWidth * 0.5f, pic->AnchoredPosition().y});
    if (rt_huatong) rt_huatong->SetAnchoredPosition({rt_huatong->AnchoredPosition().x, 0});
    if (info && text_roll_tip) {
        // The translated format takes the nickname as {0}, the rival's name as {1} and the asset
        // as {2}, so a translation may reorder them.
        const std::string news =
            fmt::format(fmt::runtime(LanguageManager::GetLanguageString("玩家{0}成功收购了{1}名下的{2}！")),
                        GlobalData::Nickname(), info->name, info->asset);
        if (textScroll)
            textScroll->moveMsg(news);
        else
            text_roll_tip->SetText(news);
    }
    if (text_talk) text_talk->SetText("");
    up();
    return opened;
}

void PageRankBuy::StopTweens() {
    Kill(panel_bg);
    if (img_pic) TweensOf(*this).KillTarget(engine::TweenKey(img_pic->GetTransform()));
    Kill(rt_huatong);
    typing.Kill();
}

void PageRankBuy::up() {
    StopTweens();
    if (!panel_bg) return;
    // The callbacks hold a Ref and test it, since the page may be gone when a tween ends.
    engine::Ref<PageRankBuy> self(this);
    // The panel takes 1 second, the microphone 0.5 and the typing 4, so the hint appears after
    // about 5.5 seconds if nobody taps. The portrait slides alongside the panel.
    DOAnchorPosY(*panel_bg, 0, kPanelSeconds).SetUpdate(true).OnComplete([self] {
        if (!self || !self->rt_huatong) return;
        DOAnchorPosY(*self->rt_huatong, MicY, kSlideSeconds).SetUpdate(true).OnComplete([self] {
            // A tap may already have shown the whole line while the microphone was rising; typing
            // now would write it a second time.
            if (self && !self->IsHintShown()) self->TypeTalk();
        });
    });
    if (auto* pic = img_pic ? engine::RectTransform::Of(img_pic->GetGameObject()) : nullptr)
        DOAnchorPosX(*pic, 0, kSlideSeconds).SetUpdate(true);
}

void PageRankBuy::TypeTalk() {
    if (!text_talk) return;
    engine::Ref<PageRankBuy> self(this);
    typing = DOText(*text_talk, talk, TypeSeconds).SetUpdate(true).OnComplete([self] {
        if (self) self->SetTipAlpha(TipAlpha);
    });
}

// The exact comparison works because SetTipAlpha is only given 0 or TipAlpha here.
bool PageRankBuy::IsHintShown() const {
    return text_tip && text_tip->GetColor().a != 0;
}

void PageRankBuy::SetTipAlpha(float alpha) {
    if (text_tip) text_tip->SetAlpha(alpha);
}

void PageRankBuy::OnClickClose() {
    OnClick_bg();
}

void PageRankBuy::OnClick_bg() {
    if (SoundController* sound = SoundController::Instance()) sound->PlaySound(EnSound::click_btn);
    if (IsHintShown()) {
        Close(true);
        return;
    }
    // Typing is ended before the full line is set, otherwise its next step would overwrite it.
    typing.Kill();
    if (text_talk) text_talk->SetText(talk);
    SetTipAlpha(TipAlpha);
}

void PageRankBuy::down() {
    SetTipAlpha(0);
    StopTweens();
    if (panel_bg) DOAnchorPosY(*panel_bg, HiddenY, kPanelSeconds).SetUpdate(true);
}

void PageRankBuy::Close(bool isEnableObserverClose) {
    // Read before the base class closes the page, so closing a page that is already closed does
    // not announce the end of the sale effect again.
    const bool wasOpen = !IsClose;
    if (textScroll) textScroll->Stop();
    down();
    PageBase::Close(isEnableObserverClose);
    if (wasOpen) Announce(ObserverConfig::rank_sale_effect_over);
}
