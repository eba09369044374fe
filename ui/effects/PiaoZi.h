#pragma once
// PiaoZi: a floating text over a customer, a staff member or an upgrade control.
// - Each play shows the text at its size, with the coin picture or without, at full alpha; it rises 50 (the ui
//   form 100) in 1 s, fades out over the next second and goes back to its pool. Unscaled time.
// - HalfWidth is how far from its middle the text (and the coin) reach, with room for where the row sets them: what
//   keeps a number near the screen's side whole.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <string>

namespace engine {
template <class T> class ComponentFields;
class CanvasGroup;
class GameObject;
class RectTransform;
class Text;
} // namespace engine

class PiaoZi : public engine::Behaviour {
public:
    static constexpr float Rise = 50;
    static constexpr float RiseUi = 100;
    static constexpr float StepSeconds = 1;
    static constexpr float CoinRoom = 46; // the coin and its spacing before the text
    static constexpr float RowRoom = 40;  // the text's box stands off the row's middle

    engine::Ref<engine::RectTransform> rt_piaoZi;
    engine::Ref<engine::Text> text_piaoZi;
    engine::Ref<engine::GameObject> img_coin_icon;
    engine::Ref<engine::CanvasGroup> cg_piaoZi;

    void PlayPiaoZi(const std::string& info, bool isShowCoinIcon, int fontSize);
    void PlayPiaoZi_ui(const std::string& info, bool isShowCoinIcon, int fontSize);
    float HalfWidth(const std::string& info, bool isShowCoinIcon, int fontSize);

    static void Describe(engine::ComponentFields<PiaoZi>& fields);

protected:
    void Awake() override;

private:
    void Play(const std::string& info, bool isShowCoinIcon, int fontSize, float rise);
};
