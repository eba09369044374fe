#pragma once
// Panel_xiala: the swipe-down hint of the main screen: an arrow stretching to twice its height and a hand
// sliding 250 down, each over 1 s of real time and again for ever, with a line of text, until it is tapped.
// - It catches no touch: the first press anywhere ends it (OnClickSelf) and goes on to what lies beneath, so the
//   swipe it asks for scrolls and a tap on the unlock button it lies over unlocks.
#include "engine/base/Connection.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "ui/effects/EffectParts.h"

#include <string>

namespace engine {
template <class T> class ComponentFields;
class RectTransform;
class Text;
} // namespace engine

class Panel_xiala : public engine::Behaviour, public SwipeHint {
public:
    static constexpr float LoopSeconds = 1;
    static constexpr float HandDrop = -250;

    engine::Ref<engine::RectTransform> img_xiala_tip;
    engine::Ref<engine::RectTransform> img_hand;
    engine::Ref<engine::Text> text_info;

    void Open(const std::string& info) override { play(info); }
    void play(const std::string& info);
    void stop();
    void OnClickSelf();

    static void Describe(engine::ComponentFields<Panel_xiala>& fields);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Connection anyPress;
};
