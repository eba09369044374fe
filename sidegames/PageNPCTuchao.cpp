/*
 * Shows a rival who slides in and types out a random taunt. Open fills in the photo and name,
 * resets the box and hands the chosen line to up. There the slide's completion starts the typing,
 * so the two run one after the other. StopPanel ends both before a new movement begins.
 */
#include "sidegames/PageNPCTuchao.h"

#include "core/LanguageManager.h"
#include "engine/components/TweenSystem.h"
#include "engine/platform/Random.h"
#include "engine/res/ComponentFields.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/RankTable.h"
#include "ui/UiLinks.h"
#include "ui/UiTweens.h"
#include "ui/boosts/PageControls.h"

void PageNPCTuchao::Describe(engine::ComponentFields<PageNPCTuchao>& fields) {
    DescribePage(fields);
    fields.Bind("panel_bg", &PageNPCTuchao::panel_bg)
        .Bind("img_npc_photo", &PageNPCTuchao::img_npc_photo)
        .Bind("text_npc_name", &PageNPCTuchao::text_npc_name)
        .Bind("text_npc_talk", &PageNPCTuchao::text_npc_talk)
        .Bind("text_tip", &PageNPCTuchao::text_tip)
        .Bind("btn_bg", &PageNPCTuchao::btn_bg);
}

void PageNPCTuchao::Awake() {
    PageBase::Awake();
    PageControls::OnClick(btn_bg, [this] { OnClick_bg(); });
}

void PageNPCTuchao::Start() {
    if (panel_bg) panel_bg->SetAnchoredPosition({0, HiddenY});
}

bool PageNPCTuchao::Open(const PageArgs& args) {
    const bool opened = PageBase::Open(args);
    // A missing argument becomes id 0, which is looked up like any other.
    const int id = GetPageArg<int>(args, 0, PageName).value_or(0);
    if (const RankInfo* row = RankTable::Instance().GetRankInfo(id)) {
        if (img_npc_photo) {
            img_npc_photo->SetSprite(row->photo);
            // Comes after SetSprite because the fit works from the picture now on the image.
            photoFit.SetNativeSize(*img_npc_photo);
        }
        if (text_npc_name) text_npc_name->SetText(row->name);
    }
    if (text_npc_talk) text_npc_talk->SetText("");
    // Puts the box back at its start, so a reopened page slides in from below again.
    if (panel_bg) panel_bg->SetAnchoredPosition({0, HiddenY});
    SetTipAlpha(0);
    const int pick = engine::Random::Global().Range(0, static_cast<int>(rankNPC_tucao_list.size()));
    up(LanguageManager::GetLanguageString(rankNPC_tucao_list[static_cast<std::size_t>(pick)]));
    return opened;
}

void PageNPCTuchao::up(const std::string& talk) {
    StopPanel();
    if (!panel_bg) return;
    // The slide may finish after the page is gone, so the callback holds a Ref and checks it. It
    // copies talk, because the caller's string does not outlive this call.
    engine::Ref<PageNPCTuchao> self(this);
    DOAnchorPosY(*panel_bg, 0, SlideSeconds).SetUpdate(true).OnComplete([self, talk] {
        if (!self) return;
        self->SetTipAlpha(TipAlpha);
        if (self->text_npc_talk) self->typing = DOText(*self->text_npc_talk, talk, TypeSeconds).SetUpdate(true);
    });
}

void PageNPCTuchao::down() {
    SetTipAlpha(0);
    StopPanel();
    if (panel_bg) DOAnchorPosY(*panel_bg, HiddenY, SlideSeconds).SetUpdate(true);
}

void PageNPCTuchao::OnClickClose() {
    PageBase::OnClickClose();
    UiLinks::Run(UiLinks::HandleRankClick);
}

void PageNPCTuchao::OnClick_bg() {
    Close(true);
}

// The typing is stopped through its own handle and the slide through the box's transform, since
// the slide's handle is not kept.
void PageNPCTuchao::StopPanel() {
    typing.Kill();
    if (panel_bg) engine::Tweens().KillTarget(engine::TweenKey(panel_bg->GetTransform()));
}

void PageNPCTuchao::SetTipAlpha(float alpha) {
    if (text_tip) text_tip->SetColor({1, 1, 1, alpha});
}
