#pragma once
// Panel_noviceGiftBag: the novice gift's button on the main screen, with the time left to take the gift.
// - It counts the gift's time down, one stored second per second of unscaled play, only while its button shows,
//   the tutorial is over and time is left (a gift never shown does not run out unseen); at 0 it slides out and closes
//   the gift page if shown. Time away from the game does not count, and the countdown never goes below 0.
// - ShowPanel slides it in from the right over 1 s of unscaled time and starts the button's wobble; ClosePanel
//   slides it out and then hides the button.
// - A tap requests the gift page through the page queue.
#include "engine/res/ComponentFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Text.h"
#include "ui/pages/MainScreenParts.h"

class HuangDongTiaoEffect;

class Panel_noviceGiftBag : public engine::Behaviour, public GiftBagButton {
public:
    static constexpr float HiddenX = 200;
    static constexpr float ShownX = -64;
    static constexpr float ShownY = -180;
    static constexpr float SlideSeconds = 1;

    engine::Ref<engine::GameObject> btn_giftBag;
    engine::Ref<engine::Text> text_countdown;
    engine::Ref<HuangDongTiaoEffect> effect;
    float time = 0;

    void ShowPanel();
    void ClosePanel();
    void OnClick_giftBag();
    void SlideIn() override { ShowPanel(); }
    void SlideOut() override { ClosePanel(); }

    static void Describe(engine::ComponentFields<Panel_noviceGiftBag>& fields);

protected:
    void Awake() override;
    void Update() override;

private:
    bool Counting() const;
    void ShowCountdown();
    // False when there is nothing to move.
    bool Slide(float x);

    engine::TweenHandle slide;
};
