#include "floor/RoleFeelTalkPanel.h"

#include "engine/components/TweenSystem.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteFrameAnimation.h"
#include "engine/ui/Text.h"

void RoleFeelTalkPanel::Describe(engine::ComponentFields<RoleFeelTalkPanel>& fields) {
    fields.Bind("text_talk", &RoleFeelTalkPanel::text_talk)
        .Bind("panel_talk", &RoleFeelTalkPanel::panel_talk)
        .Bind("panel_feel", &RoleFeelTalkPanel::panel_feel)
        .Bind("bg_talk", &RoleFeelTalkPanel::bg_talk)
        .Bind("img_arrow_down", &RoleFeelTalkPanel::img_arrow_down)
        .Bind("img_feeling_want", &RoleFeelTalkPanel::img_feeling_want)
        .Bind("feeling_angry", &RoleFeelTalkPanel::feeling_angry)
        .Bind("feeling_anfu", &RoleFeelTalkPanel::feeling_anfu);
}

void RoleFeelTalkPanel::Awake() {
    if (img_arrow_down) color_arrow = img_arrow_down->GetColor();
}

void RoleFeelTalkPanel::SetTalkShown(bool shown) {
    if (panel_talk) panel_talk->SetActive(shown);
}

void RoleFeelTalkPanel::SetFeelShown(bool shown) {
    if (panel_feel) panel_feel->GetGameObject().SetActive(shown);
}

void RoleFeelTalkPanel::Switch(const engine::Ref<engine::SpriteFrameAnimation>& icon, bool on) {
    if (!icon) return;
    if (on) {
        icon->GetGameObject().SetActive(true);
        icon->Play();
    } else {
        icon->Stop();
        icon->GetGameObject().SetActive(false);
    }
}

void RoleFeelTalkPanel::ShowProduct(const std::string& product) {
    SetTalkShown(false);
    SetFeelShown(true);
    Switch(feeling_angry, false);
    Switch(feeling_anfu, false);
    if (!img_feeling_want) return;
    img_feeling_want->GetGameObject().SetActive(true);
    img_feeling_want->SetSprite(product);
    img_feeling_want->SetNativeSize();
}

void RoleFeelTalkPanel::ShowFeeling(EmRoleFeelType feelType) {
    SetTalkShown(false);
    SetFeelShown(true);
    if (img_feeling_want) img_feeling_want->GetGameObject().SetActive(false);
    if (feelType == EmRoleFeelType::anfu) {
        Switch(feeling_angry, false);
        Switch(feeling_anfu, true);
    } else if (feelType == EmRoleFeelType::angry) {
        Switch(feeling_angry, true);
        Switch(feeling_anfu, false);
    }
}

void RoleFeelTalkPanel::ShowTalk(const std::string& talk, bool isRed) {
    SetTalkShown(true);
    if (bg_talk) bg_talk->SetSprite(isRed ? "panel_red_1" : "panel_d_");
    if (img_arrow_down) img_arrow_down->SetColor(isRed ? RedArrow : color_arrow);
    if (text_talk) {
        engine::Text* text = text_talk.Get();
        engine::Tweens().KillTarget(engine::TweenKey(*text));
        text->SetText({});
        engine::Ref<engine::Text> target = text_talk;
        engine::Tweens()
            .Typewriter(
                engine::TweenKey(*text),
                [target](const std::string& shown) {
                    if (engine::Text* t = target.Get()) t->SetText(shown);
                },
                talk, TypeSeconds)
            .SetUpdate(true);
    }
    if (feeling_angry) feeling_angry->Stop();
    if (feeling_anfu) feeling_anfu->Stop();
    SetFeelShown(false);
}

void RoleFeelTalkPanel::ShowTouziIcon(int type) {
    SetTalkShown(false);
    SetFeelShown(true);
    if (!img_feeling_want) return;
    img_feeling_want->GetGameObject().SetActive(true);
    img_feeling_want->SetSprite(type == 1 ? "icon_money" : "icon_diamond");
    img_feeling_want->SetNativeSize();
}
