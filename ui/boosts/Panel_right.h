#pragma once
// Panel_right: the double-profit and secretary buttons at the main screen's right edge, with their countdowns.
// - The secretary button shows from the second factory on, the double-profit button from the third; the strip
//   behind them is half transparent while either shows.
// - Once per full second of real time (whatever the time scale; a longer frame still takes one second) each
//   running boost loses a second through its setter, which stores it and announces its change and end. The
//   call-to-action badge of a boost shows exactly while it is idle.
// - Double profit starting or ending asks the economy to recompute the coin speed.
// - The buttons open the offer pages, queued behind pages already open.
#include "core/ObserverManager.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
template <class T> class ComponentFields;
} // namespace engine

class Panel_right : public engine::Behaviour {
public:
    Panel_right() = default;
    // Its listeners belong to this one object.
    Panel_right(const Panel_right&) = delete;
    Panel_right& operator=(const Panel_right&) = delete;

    engine::Ref<engine::Image> img_mishu;
    engine::Ref<engine::Image> img_double;
    engine::Ref<engine::GameObject> img_tip_mishu;
    engine::Ref<engine::GameObject> img_tip_double;
    engine::Ref<engine::Text> text_double;
    engine::Ref<engine::Text> text_mishu;
    engine::Ref<engine::Image> img_bg;
    engine::Ref<engine::Button> btn_mishu;
    engine::Ref<engine::Button> btn_double;
    float time = 0;

    void init();
    void onHandleFactoryunlock(int fid);
    void onHandleDoubleTimeBegin();
    void onHandleDoubleTimeEnd();
    void onHandleDoubleTimeChange();
    void onHandleMishuTimeBegin();
    void onHandleMishuTimeEnd();
    void onHandleMishuTimeChange();
    void OnClick_mishu();
    void OnClick_double();

    static void Describe(engine::ComponentFields<Panel_right>& fields);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Tick();

    std::vector<Subscription> subscriptions;
};
