#pragma once
// panel_crizy: the overlay shown while a hot sale runs.
// - PlayEffect starts the sparkle and the three flashers; StopEffect stops them.
// - While the hot sale runs, banknotes fly every 0.05 to 0.15 s of real time from a random point of
//   panel_fly_coin to the overlay's income text.
#include "core/BigNumber.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "ui/effects/EffectParts.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
template <class T> class ComponentFields;
} // namespace engine
class ImageFlashEffect;

class panel_crizy : public engine::Behaviour, public CrizyPanel {
public:
    static constexpr float MinThrowSeconds = 0.05f;
    static constexpr float MaxThrowSeconds = 0.15f;

    engine::Ref<engine::GameObject> particle_star;
    engine::Ref<ImageFlashEffect> falshEffect_right;
    engine::Ref<ImageFlashEffect> falshEffect_left;
    engine::Ref<ImageFlashEffect> falshEffect_middle;
    engine::Ref<engine::Text> text_cur_hotSale_income;
    engine::Ref<engine::RectTransform> panel_fly_coin;
    // Moved to each banknote's starting point inside panel_fly_coin.
    engine::Ref<engine::RectTransform> fly_from;
    float time = 0;
    float time_span = 0.1f;

    void PlayEffect() override;
    void StopEffect() override;
    // The bonus paid so far, where the banknotes land.
    void ShowIncome(const BigNumber& paid);

    static void Describe(engine::ComponentFields<panel_crizy>& fields);

protected:
    void Update() override;

private:
    void Flash(bool on);
    void ThrowBanknote();

    bool playing = false;
};
