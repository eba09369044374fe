#pragma once
// GuideYingzi: the intro story of a new game, two figure animations ("A1", then "B1") with typed captions and
// voice lines, then its completion.
// - Frame events "w1".."w5" type the half's five captions over 1 s of game time (colour tags never cut); any
//   other name clears the caption. Sound events "vo1".. play the half's voice lines.
// - BeginPlay keeps the completion and starts "A1"; a half without its animation ends the story at once.
// - The natural end runs the completion, then sends "Story_end", once. Jump (the skip) drops the completion,
//   stops both halves and the caption, and sends "Story_end" then "Story_jump"; a completion arriving after it
//   (or after the end) changes nothing.
#include "engine/base/Connection.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/TweenHandle.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace engine {
template <class T> class ComponentFields;
class ArmatureComponent;
class Text;
struct ArmatureEvent;
} // namespace engine

class GuideYingzi : public engine::Behaviour {
public:
    static constexpr float TypeSeconds = 1;
    static const std::array<std::string_view, 10> talks;

    engine::Ref<engine::Text> text_yingzi;
    std::function<void()> completeCallback;
    engine::Ref<engine::ArmatureComponent> uarmature_1;
    engine::Ref<engine::ArmatureComponent> uarmature_2;

    void BeginPlay(std::function<void()> callback);
    void Jump();
    bool IsFinished() const { return finished; }

    static void Describe(engine::ComponentFields<GuideYingzi>& fields);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Half 0 is "A1", half 1 "B1".
    void OnFrameEvent(int half, const engine::ArmatureEvent& event);
    void OnSoundEvent(int half, const engine::ArmatureEvent& event);
    void OnComplete(int half);
    void Connect();
    bool PlayHalf(int half);
    void ClearCaption();
    void Finish();
    engine::ArmatureComponent* Half(int half) const;

    engine::TweenHandle typing;
    std::array<engine::Connection, 6> listeners;
    bool connected = false;
    bool finished = false;
};
