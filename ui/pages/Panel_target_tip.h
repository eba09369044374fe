#pragma once
// Panel_target_tip: the banner that drops in from the top with an icon and two lines (trigger_top_tip).
// - From its rest at (0, 0) it drops to y -160 on a tall screen, -120 otherwise, in 0.3 s with an overshoot,
//   waits 2 s and goes back up in 0.3 s (linear), all on unscaled time. A tap sends it back up at once.
// - There is no queue: a new tip restarts the drop with the new content.
#include "core/ObserverManager.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/TweenHandle.h"

#include <string>

namespace engine {
template <class T> class ComponentFields;
class Button;
class Image;
class Text;
} // namespace engine

class Panel_target_tip : public engine::Behaviour {
public:
    static constexpr float DropSeconds = 0.3f;
    static constexpr float ShowSeconds = 2;

    engine::Ref<engine::Image> img_icon;
    engine::Ref<engine::Text> text_info_up;
    engine::Ref<engine::Text> text_info_down;
    engine::Ref<engine::Button> btn_tip;

    void onHandleShowTip(const std::string& icon, const std::string& info_up, const std::string& info_down);
    void playEffect();
    void OnClick();

    static void Describe(engine::ComponentFields<Panel_target_tip>& fields);

protected:
    void Awake() override;

private:
    void Stop();

    engine::TweenHandle move;
    Subscription triggerTopTip;
};
