#pragma once
// PageNoviceGiftBag: the novice gift ("PageNoviceGiftBag"): the income of 240 seconds, 50 diamonds and one copy
// of manager 1203, taken only by watching an advert before the countdown runs out.
// - The page shows the countdown each second and closes itself at 0; it does not count down itself (the main
//   screen's gift button does).
// - A rewarded advert pays while the gift is still on and ends it for good (countdown 0, stored) before paying,
//   so a second answer pays nothing; a failed advert pays nothing.
#include "core/BigNumber.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/pages/PageBase.h"

class PageNoviceGiftBag : public PageBase {
public:
    static constexpr const char* AdPlacement = "Ad_newuser_double";
    static constexpr int IncomeSeconds = 240;
    static constexpr int GiftDiamonds = 50;
    static constexpr int GiftManager = 1203;

    engine::Ref<engine::Image> img_model;
    engine::Ref<engine::Image> img_manager;
    engine::Ref<engine::Text> text_time;
    engine::Ref<engine::Text> text_reward_coin;
    engine::Ref<engine::Text> text_reward_diamond;
    engine::Ref<engine::Image> img_coin;
    engine::Ref<engine::Image> img_diamond;
    engine::Ref<engine::Button> btn_wait;
    engine::Ref<engine::Button> btn_open_ad;

    BigNumber coin;
    int diamond = GiftDiamonds;
    int modelID = GiftManager;
    float time = 0;

    bool Open(const PageArgs& args) override;
    void OnClick_wait();
    void OnClick_open_ad();
    void onSuccess();
    void OnFail();

    static void Describe(engine::ComponentFields<PageNoviceGiftBag>& fields);

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowCountdown();
};
