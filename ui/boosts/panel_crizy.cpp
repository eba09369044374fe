/*
 * Runs the hot sale overlay from one flag: PlayEffect and StopEffect set it and switch the star
 * particles and the three flashers with it, while Update throws banknotes at random intervals as
 * long as it is set. Each throw moves fly_from to a random point and gives it to the effect
 * manager as the source of a flight to the income text. Throwing also needs
 * GameManager::IsCrizying, so the sparkle can be on with no banknotes in the air.
 */
#include "ui/boosts/panel_crizy.h"

#include "core/GameManager.h"
#include "engine/platform/Random.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/boosts/PageControls.h"
#include "ui/decorators/ImageFlashEffect.h"
#include "ui/effects/EffectManager.h"

void panel_crizy::Describe(engine::ComponentFields<panel_crizy>& fields) {
    fields.Bind("particle_star", &panel_crizy::particle_star)
        .Bind("falshEffect_right", &panel_crizy::falshEffect_right)
        .Bind("falshEffect_left", &panel_crizy::falshEffect_left)
        .Bind("falshEffect_middle", &panel_crizy::falshEffect_middle)
        .Bind("text_cur_hotSale_income", &panel_crizy::text_cur_hotSale_income)
        .Bind("panel_fly_coin", &panel_crizy::panel_fly_coin)
        .Bind("fly_from", &panel_crizy::fly_from);
}

void panel_crizy::PlayEffect() {
    playing = true;
    PageControls::Show(particle_star, true);
    Flash(true);
}

void panel_crizy::StopEffect() {
    playing = false;
    PageControls::Show(particle_star, false);
    Flash(false);
}

void panel_crizy::ShowIncome(const BigNumber& paid) {
    if (text_cur_hotSale_income) text_cur_hotSale_income->SetText(paid.ToString());
}

void panel_crizy::Flash(bool on) {
    // The list holds pointers to the Ref members, so the first star reaches the Ref itself and the
    // test skips a flasher that is not bound.
    for (const auto* flasher : {&falshEffect_right, &falshEffect_left, &falshEffect_middle}) {
        if (!*flasher) continue;
        if (on)
            (*flasher)->PlayEffect();
        else
            (*flasher)->StopEffect();
    }
}

void panel_crizy::Update() {
    if (!playing) return;
    if (!GameManager::IsCrizying) return;
    time += static_cast<float>(GetWorld().GetTime().UnscaledDeltaTime());
    if (time < time_span) return;
    // The count restarts from 0 and drops the excess, so a long frame of 0.5 s throws one
    // banknote, not several.
    time = 0;
    time_span = engine::Random::Global().Range(MinThrowSeconds, MaxThrowSeconds);
    ThrowBanknote();
}

void panel_crizy::ThrowBanknote() {
    EffectManager* effects = EffectManager::Instance();
    if (!effects || !panel_fly_coin || !fly_from || !text_cur_hotSale_income) return;
    // The offsets run from minus half to plus half the size: a panel of 200 by 100 gives x from
    // -100 to 100 and y from -50 to 50. They cover the panel when fly_from is anchored at its
    // centre.
    const engine::Vector2 half = panel_fly_coin->Size() * 0.5f;
    engine::Random& random = engine::Random::Global();
    fly_from->SetAnchoredPosition({random.Range(-half.x, half.x), random.Range(-half.y, half.y)});
    effects->PlaySingleFly("icon_chaopiao", &text_cur_hotSale_income->GetGameObject(), &fly_from->GetGameObject(),
                           true);
}
