#pragma once
// PageLoginReward: the seven-day sign-in ("PageLoginReward"): the calendar of day cells and the claim, once or
// doubled by an advert.
// - The buttons can be used while today is unclaimed and days of the sign-in remain.
// - A claim pays only while that still holds when it is made: an advert answered late, after a plain claim of
//   the same day, takes no second day. It marks today claimed, counts the day, pays the row of the new count
//   through the highlighted cell and closes the page.
// - A failed or refused advert pays nothing and leaves the page open.
#include "engine/res/ComponentFields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "progression/loginRewardItem.h"
#include "ui/pages/PageBase.h"

#include <vector>

class PageLoginReward : public PageBase {
public:
    static constexpr const char* AdPlacement = "Ad_signin_double";

    std::vector<engine::Ref<loginRewardItem>> items;
    engine::Ref<engine::Button> btn_ok;
    engine::Ref<engine::Button> btn_double;

    // Today's reward is unclaimed and days remain.
    static bool CanClaim();

    bool Open(const PageArgs& args) override;
    void OnClick_ok();
    void OnClick_ad();
    void onSuccess();
    void OnFail();
    void Refresh();
    loginRewardItem* getItem(int day) const;
    void reveice(bool isDouble);

    static void Describe(engine::ComponentFields<PageLoginReward>& fields);

protected:
    void Awake() override;
};
