#pragma once
// RoleFeelTalkPanel: the bubble over a guest or a visitor: a speech bubble that types its line in, or a feeling
// bubble with the wanted product, the angry icon or the soothing icon.
// - ShowTalk types the line over 1 s of unscaled time (colour tags whole); red: the "panel_red_1" background and
//   a pink pointer, else "panel_d_" and the pointer's own colour.
// - The speech bubble takes the size of its whole line before the typing starts: one line up to MaxLineWidth,
//   else as many lines as it needs, of even lengths, growing upward from its pointer. While it shows it slides
//   sideways to stay on the screen and clear of the boosts' buttons down its right side, as far as keeps its
//   pointer under it; the pointer stays over the figure. A bubble still under those buttons (its guest behind
//   them) closes.
// - Of two speech bubbles of one crowd (the figures under one parent) that meet, the one that began first closes.
//   Only the talking bubbles are looked at, so the test costs nothing for the rest of the floor.
// - ShowFeeling: only angry and anfu have an icon; the other feelings show an empty feeling bubble.
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "floor/EmRoleFeelType.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Camera;
class GameObject;
class Image;
class RectTransform;
class SpriteFrameAnimation;
class Text;
template <class T> class ComponentFields;
} // namespace engine

class RoleFeelTalkPanel : public engine::Behaviour {
public:
    static constexpr float TypeSeconds = 1;
    static constexpr float MaxLineWidth = 240; // the bubble's canvas units (100 a world unit)
    static constexpr engine::Color RedArrow{1, 0.4745098f, 0.4745098f, 1};

    engine::Ref<engine::Text> text_talk;
    engine::Ref<engine::GameObject> panel_talk;
    engine::Ref<engine::Image> panel_feel;
    engine::Ref<engine::Image> bg_talk;
    engine::Ref<engine::Image> img_arrow_down;
    engine::Ref<engine::Image> img_feeling_want;
    engine::Ref<engine::SpriteFrameAnimation> feeling_angry;
    engine::Ref<engine::SpriteFrameAnimation> feeling_anfu;
    engine::Color color_arrow{1, 1, 1, 1};

    void ShowProduct(const std::string& product);
    void ShowFeeling(EmRoleFeelType feelType);
    void ShowTalk(const std::string& talk, bool isRed);
    // Investors' bubble: "icon_money" for type 1, else "icon_diamond".
    void ShowTouziIcon(int type);

    static void Describe(engine::ComponentFields<RoleFeelTalkPanel>& fields);

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SizeToLine(const std::string& talk);
    std::optional<engine::Rect> KeepOnScreen();
    const engine::Camera* ViewCamera();
    void YieldToNewerTalk(const engine::Rect& mine);
    bool Talking() const;
    engine::Rect TalkBox() const; // the speech bubble in world units
    void SetTalkShown(bool shown);
    void SetFeelShown(bool shown);
    static void Switch(const engine::Ref<engine::SpriteFrameAnimation>& icon, bool on);
    // Every active bubble on every floor whose speech bubble is shown: the only ones a meeting can silence.
    static std::vector<engine::Ref<RoleFeelTalkPanel>>& Talkers();
    void JoinTalkers();
    void LeaveTalkers();

    // The talk bubble as the template lays it out: its size, the room round its line, where its foot stands, the
    // pointer's place. Read once: every line sizes the bubble from these, never from the line before.
    engine::Vector2 talkSize, talkPadding, arrowAt;
    float talkFoot = 0;
    float talkShift = 0; // canvas units the bubble stands aside to stay on the screen
    engine::Ref<engine::Camera> heldCamera;
    // The rects of the bound parts, found once.
    engine::Ref<engine::RectTransform> talkRect, textRect, bgRect, arrowRect;
    std::uint64_t talkOrder = 0;
};
