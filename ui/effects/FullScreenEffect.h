#pragma once
// FullScreenEffect: the full-screen showcase of something new: the screen dims, a light grows behind the centre,
// the caption says what was gained, the new thing shows large, holds, then shrinks and flies to where it lives.
// - Pictures (one, or several side by side 120 apart) end on the target's place on the layer; a figure of the
//   game world is lifted above the dimming (any sorting group above it, which would keep it under, is off for the
//   showcase), enlarged at the centre of the view and returned to targetPos with its drawing order restored;
//   its caption draws over it.
//   Everything runs on unscaled time; a showcase lasts 2.8 s.
// - completeCallback runs once, at the end, before the showcase goes back to its pool. With no picture to
//   show it runs at once.
// - A figure that goes away during the showcase is not touched again; the showcase still ends and calls back.
// - The figure's enlargement runs under the showcase's own tweens: whatever stops the tweens on the figure meanwhile,
//   it ends at its place at scale 1.
#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
template <class T> class ComponentFields;
class GameObject;
class Image;
class Text;
class Transform;
} // namespace engine

class FullScreenEffect : public engine::Behaviour {
public:
    static constexpr const char* LiftedLayer = "ui_effect_middle";
    static constexpr const char* FigureLayer = "2D";
    static constexpr const char* FloorLayer = "2D_floor";
    static constexpr const char* FloorTag = "floor";

    engine::Ref<engine::Image> img_bg;
    engine::Ref<engine::Image> img_light;
    engine::Ref<engine::GameObject> panel_pic;
    std::vector<engine::Ref<engine::Image>> pic_list;
    engine::Ref<engine::Text> text_title;

    void PlayEffect(const std::string& spriteName, const engine::GameObject* target, const std::string& text,
                    std::function<void()> completeCallback);
    void PlayEffect(const std::vector<std::string>& spriteNames, const engine::GameObject* target,
                    const std::string& text, std::function<void()> completeCallback);
    void PlayEffect_2dActor(engine::GameObject& actor, engine::Vector2 targetPos, const std::string& text,
                            std::function<void()> completeCallback);

    static void Describe(engine::ComponentFields<FullScreenEffect>& fields);

private:
    struct Lifted;

    void CommonStart(const std::string& text, bool figureLifted);
    void KeepTitleOverFigure(bool figureLifted);
    engine::Vector2 TargetPoint(const engine::GameObject* target) const;
    void ShowSlots(const std::vector<std::string>& spriteNames, std::vector<engine::Image*>& shown);
    void FlyPicture(engine::Image& picture, engine::Vector2 at, engine::Vector2 target, float endScale,
                    std::function<void()> landed);
    // The callback, then back to the pool.
    void End(const std::function<void()>& completeCallback);
};
