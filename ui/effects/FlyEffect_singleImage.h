#pragma once
// FlyEffect_singleImage: one named icon that flies or jumps to a target (a star, a banknote, a portrait).
// - Play_ui: straight to the target on its layer (out-circular) while shrinking to 0, over timeToCollect.
// - PlayPath_ui: one jump of height 50 over 1 s (out-sine) while shrinking to 0.5 over timeToCollect.
// - Play / PlayPath: in screen space, straight (in-circular) or along a curve from the top of the screen.
// - The canvas forms change the picture only when the icon's name differs from the sprite's (then the icon
//   takes the name and the picture's size); the world forms always set it. At the end: `callback`, then
//   `completeCallback`, once each. All on unscaled time.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <string>

namespace engine {
template <class T> class ComponentFields;
class GameObject;
class Image;
class TweenHandle;
} // namespace engine

class FlyEffect_singleImage : public engine::Behaviour {
public:
    static constexpr float JumpPower = 50;
    static constexpr float JumpSeconds = 1;

    engine::Ref<engine::Image> img_fly;
    float timeToCollect = 1;

    void Play_ui(const std::string& img, const engine::GameObject& target, bool is2D, std::function<void()> callback,
                 std::function<void()> completeCallback);
    void PlayPath_ui(const std::string& img, const engine::GameObject& target, bool is2D,
                     std::function<void()> callback, std::function<void()> completeCallback);
    void Play(const std::string& img, const engine::GameObject& target, bool is2D, std::function<void()> callback,
              std::function<void()> completeCallback);
    void PlayPath(const std::string& img, const engine::GameObject& target, bool is2D, std::function<void()> callback,
                  std::function<void()> completeCallback);

    static void Describe(engine::ComponentFields<FlyEffect_singleImage>& fields);

protected:
    void Awake() override;
    // The jump of PlayPath_ui, with its ease.
    void Jump(const engine::GameObject& target, engine::Ease ease, std::function<void()> callback,
              std::function<void()> completeCallback);

private:
    // True when the picture changed.
    bool ShowSprite(const std::string& img);
    void SetSprite(const std::string& img);
    void Finish(engine::TweenHandle& move, engine::TweenHandle shrink, std::function<void()> callback,
                std::function<void()> completeCallback);
};

// FlyEffect_happy_downEffect: the reputation-loss icon: the jump of PlayPath_ui with a linear ease, its picture
// fixed by the template and its scale left as it is.
class FlyEffect_happy_downEffect : public FlyEffect_singleImage {
public:
    void PlayPath_ui(const engine::GameObject& target, bool is2D, std::function<void()> callback,
                     std::function<void()> completeCallback);
};
