#pragma once
// Menu_button: one button of the bottom menu: its tap opens its feature's page, or answers with a toast while the
// feature is locked; it opens and closes as the bar expands and collapses.
// - Tap table: shop opens PageShop; task opens PageTask and clears the task dot; manager opens PageManagerUI;
//   scratch cards need factory 3 and no running hot sale, then open PageGuagualeAsk, hide the pointing hand and
//   clear their dot; the business war needs factory 4, then opens PageBattle1 (no contest) or PageBattle3 with
//   the running contest's index, and clears its dot. All but the shop click; the toasts are silent.
// - Open and Close stretch or squeeze `layer` (scale x 1 or 0, size 60 × 74 or 0 × 74) over 0.5 s of unscaled
//   time (the open width is the layer's template width, read at Awake), the button's slot following the layer so the
//   bar re-flows at every step; a new call restarts them from where they are.
// - A feature still locked looks it: its button draws grey (its red dot aside) until the factory that opens it is
//   the scene's current one, checked when the button starts and at every factory unlock.
#include "core/ObserverManager.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <string>

namespace engine {
template <class T> class ComponentFields;
class Button;
class GameObject;
class RectTransform;
} // namespace engine

enum class emMenuButtonType { shop = 0, task = 1, manager = 2, sieve = 3, busnessWar = 4 };

class Menu_button : public engine::Behaviour {
public:
    static constexpr float Height = 74;
    static constexpr float AnimationSeconds = 0.5f;
    static constexpr int ScratchCardFactory = 3;
    static constexpr int BusinessWarFactory = 4;

    emMenuButtonType btnType = emMenuButtonType::shop;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::GameObject> obj_redDot;
    engine::Ref<engine::RectTransform> layer;
    engine::Ref<engine::Button> btn;
    bool isPlaying = false;
    // The open width is the layer's in the template, so the bar's row, fitted to its buttons, reads it once.
    float openWidth = 0;
    Subscription unlocks;

    void OnClick();
    void Open();
    void Close();
    bool RedDotIsShow() const;
    void ShowRedDot();
    void HideRedDot();

    // The toast of a feature that a factory unlocks.
    static std::string LockedText(int factoryId);

    static void Describe(engine::ComponentFields<Menu_button>& fields);

protected:
    void Awake() override;
    void Start() override;

private:
    // The factory that has to be the current one for the button's feature to open; 0 for none.
    int OpeningFactory() const;
    void ShowLocked();
    void Animate(float scaleX, float width);
    void Reflow();
    void OnClickSieve();
    void OnClickBusinessWar();
};
