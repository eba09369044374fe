#include "floor/RoleFeelTalkPanel.h"

#include "engine/components/TweenSystem.h"
#include "engine/math/Rect.h"
#include "engine/render2d/Camera.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EvenLines.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteFrameAnimation.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {

constexpr float kMinBubbleWidth = 100; // canvas units
constexpr float kArrowRoom = 24;       // the pointer keeps this far from the bubble's sides
// World units the bubble keeps from the screen's left side (a walk may take it a frame further), and from its right
// side, which the boosts' buttons cover.
constexpr float kScreenMargin = 0.1f;
constexpr float kRightColumn = 1.4f;

// Buttons of the interface standing on the floor's view, where a guest's bubble would hide under them: a column
// of this width at a side of the screen, between these shares of the screen's height from its top.
struct CoveredColumn {
    bool atRight;
    float width;
    float head;
    float foot;
};
constexpr CoveredColumn kCoveredColumns[] = {
    {true, kRightColumn, 0.25f, 0.47f}, // the boosts
    {false, 1.4f, 0.29f, 0.45f},        // the mystery guest's call and its bubble
};

std::uint64_t talksStarted = 0; // talks begun on every floor, to tell which of two bubbles came last

engine::RectTransform* RectOf(const engine::Component* component) {
    return component ? engine::RectTransform::Of(component->GetGameObject()) : nullptr;
}

bool Meet(const engine::Rect& a, const engine::Rect& b) {
    const engine::Rect shared = engine::Rect::Intersection(a, b);
    return shared.width > 0 && shared.height > 0;
}

} // namespace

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
    talkRect = panel_talk ? engine::RectTransform::Of(*panel_talk) : nullptr;
    textRect = RectOf(text_talk.Get());
    bgRect = RectOf(bg_talk.Get());
    arrowRect = RectOf(img_arrow_down.Get());
    if (talkRect) {
        talkSize = talkRect->SizeDelta();
        talkFoot = talkRect->AnchoredPosition().y - talkSize.y / 2;
        if (textRect) talkPadding = talkSize - textRect->SizeDelta();
    }
    if (arrowRect) arrowAt = arrowRect->AnchoredPosition();
    SetResting(!panel_talk || !panel_talk->ActiveSelf());
}

void RoleFeelTalkPanel::LateUpdate() {
    const std::optional<engine::Rect> box = KeepOnScreen();
    if (Talking()) YieldToNewerTalk(box ? *box : TalkBox());
}

// A hidden bubble (its guest gone back to the pool, or between two lines) cannot meet another: only shown ones are
// listed.
void RoleFeelTalkPanel::OnEnable() {
    if (panel_talk && panel_talk->ActiveSelf()) JoinTalkers();
}

void RoleFeelTalkPanel::OnDisable() {
    LeaveTalkers();
}

void RoleFeelTalkPanel::SetTalkShown(bool shown) {
    if (panel_talk) panel_talk->SetActive(shown);
    if (shown) {
        talkOrder = ++talksStarted;
        if (IsActiveAndEnabled()) JoinTalkers();
    } else {
        LeaveTalkers();
    }
    SetResting(!shown);
}

std::vector<engine::Ref<RoleFeelTalkPanel>>& RoleFeelTalkPanel::Talkers() {
    // Never destroyed: bubbles destroyed at exit still leave it.
    static auto& talkers = *new std::vector<engine::Ref<RoleFeelTalkPanel>>();
    return talkers;
}

void RoleFeelTalkPanel::JoinTalkers() {
    std::vector<engine::Ref<RoleFeelTalkPanel>>& talkers = Talkers();
    std::erase_if(talkers, [](const engine::Ref<RoleFeelTalkPanel>& talker) { return !talker; });
    if (std::find(talkers.begin(), talkers.end(), engine::Ref<RoleFeelTalkPanel>(this)) == talkers.end())
        talkers.emplace_back(this);
}

void RoleFeelTalkPanel::LeaveTalkers() {
    std::erase_if(Talkers(),
                  [this](const engine::Ref<RoleFeelTalkPanel>& talker) { return !talker || talker.Get() == this; });
}

// The whole line decides the bubble's size, so the typing fills a bubble that already fits it.
void RoleFeelTalkPanel::SizeToLine(const std::string& talk) {
    if (!talkRect || !textRect || !text_talk) return;
    text_talk->SetText(talk);
    const float widest = text_talk->PreferredWidth();
    const float size = static_cast<float>(text_talk->FontSize());
    const float lines = std::max(1.0f, std::ceil(widest / MaxLineWidth));
    const float lineWidth = engine::EvenLinesWidth(widest, MaxLineWidth, size);
    const float lineHeight = engine::FontMetrics::Current().LineHeight(size);
    const engine::Vector2 bubble{std::max(kMinBubbleWidth, lineWidth + talkPadding.x),
                                 std::max(talkSize.y, lines * lineHeight + talkPadding.y)};
    textRect->SetSizeDelta({lineWidth, lines * lineHeight});
    talkRect->SetSizeDelta(bubble);
    if (bgRect) bgRect->SetSizeDelta(bubble);
    talkShift = 0;
    talkRect->SetAnchoredPosition({0, talkFoot + bubble.y / 2});
    if (arrowRect) arrowRect->SetAnchoredPosition({arrowAt.x, arrowAt.y - (bubble.y - talkSize.y) / 2});
    text_talk->SetText({});
    KeepOnScreen();
}

// Found once and held: a search of the scene in every talking bubble's frame would cost more than the bubble.
const engine::Camera* RoleFeelTalkPanel::ViewCamera() {
    if (!heldCamera || !heldCamera->GetGameObject().ActiveInHierarchy()) heldCamera = engine::Camera::Main();
    return heldCamera.Get();
}

// Slides the bubble (not its pointer) back inside the camera's view, as far as the pointer allows. Returns the box
// it then stands in, while it still talks: the meeting test reuses it rather than work its corners out again.
std::optional<engine::Rect> RoleFeelTalkPanel::KeepOnScreen() {
    const engine::Camera* camera = ViewCamera();
    if (!talkRect || !camera || !panel_talk || !panel_talk->ActiveSelf()) return std::nullopt;
    const float scale = GetTransform().LossyScale().x;
    if (scale == 0) return std::nullopt;
    const engine::Rect view = camera->WorldView();
    const float half = talkRect->SizeDelta().x / 2;
    const float centre = GetTransform().Position().x; // the pointer's x, where the bubble stands unshifted
    const float reach = std::abs(half * scale);
    float shift = 0; // world units
    if (centre - reach < view.x + kScreenMargin) shift = view.x + kScreenMargin - (centre - reach);
    const float right = view.x + view.width - kRightColumn;
    if (centre + reach > right) shift = right - centre - reach;
    const float room = std::max(0.0f, half - kArrowRoom);
    const float canvasShift = std::clamp(shift / scale, -room, room);
    if (canvasShift != talkShift) {
        talkShift = canvasShift;
        talkRect->SetAnchoredPosition({canvasShift, talkRect->AnchoredPosition().y});
        if (arrowRect) arrowRect->SetAnchoredPosition({arrowAt.x - canvasShift, arrowRect->AnchoredPosition().y});
    }
    // A guest standing behind those buttons cannot slide his bubble out from under them: he falls silent.
    const engine::Rect box = TalkBox();
    for (const CoveredColumn& column : kCoveredColumns) {
        const engine::Rect buttons{column.atRight ? view.x + view.width - column.width : view.x,
                                   view.y + view.height * (1 - column.foot), column.width,
                                   view.height * (column.foot - column.head)};
        if (Meet(box, buttons)) {
            SetTalkShown(false);
            return std::nullopt;
        }
    }
    return box;
}

bool RoleFeelTalkPanel::Talking() const {
    return panel_talk && panel_talk->ActiveInHierarchy();
}

engine::Rect RoleFeelTalkPanel::TalkBox() const {
    if (!bgRect) return {};
    const auto corners = bgRect->WorldCorners();
    return engine::Rect::FromMinMax({std::min(corners[0].x, corners[2].x), std::min(corners[0].y, corners[2].y)},
                                    {std::max(corners[0].x, corners[2].x), std::max(corners[0].y, corners[2].y)});
}

// Two guests side by side never talk over each other: the one who spoke first falls silent.
void RoleFeelTalkPanel::YieldToNewerTalk(const engine::Rect& mine) {
    const engine::Transform* figure = GetTransform().Parent();
    const engine::Transform* crowd = figure ? figure->Parent() : nullptr;
    if (!crowd) return;
    for (const engine::Ref<RoleFeelTalkPanel>& talker : Talkers()) {
        const RoleFeelTalkPanel* other = talker.Get();
        if (!other || other == this || !other->Talking() || other->talkOrder < talkOrder) continue;
        if (!other->GetGameObject().ActiveInHierarchy() || !other->GetTransform().IsChildOf(*crowd)) continue;
        if (Meet(mine, other->TalkBox())) {
            SetTalkShown(false);
            return;
        }
    }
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
    SizeToLine(talk);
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
