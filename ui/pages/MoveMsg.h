#pragma once
// MoveMsg: the message bar: queued news lines scroll through it from right to left, one at a time.
// - Lines arrive only on play_move_msg and wait in order; the band darkens with the first and clears once the
//   last has left.
// - A line rests 1 s parked at the band's right end (x = 640 in the band), then moves left at 64 units a second
//   (linear, unscaled) until its right end has passed the band's left edge (x = -width).
// - When created, the bar's parent stands at (0, -354) on a tall screen and at (0, -310) otherwise.
#include "core/ObserverManager.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <deque>
#include <functional>
#include <string>

namespace engine {
template <class T> class ComponentFields;
class Image;
class Text;
} // namespace engine

class MoveMsg : public engine::Behaviour {
public:
    static constexpr float ParkX = 640;
    static constexpr float Speed = 64;
    static constexpr float RestSeconds = 1;

    engine::Ref<engine::Text> text_msg;
    engine::Ref<engine::Image> img_bg;
    bool isMoving = false;
    std::deque<std::string> msgList;

    void OnPlayMoveMsg(const std::string& msg);
    void PlayMoveMsg(const std::string& msg);
    void moveMsg(const std::string& msg, std::function<void()> complete);

    static void Describe(engine::ComponentFields<MoveMsg>& fields);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void SetBackgroundAlpha(float alpha);
    void Park();

    Subscription playMoveMsg;
};
