#pragma once
// PageHappyUp: the congratulation on a reputation stage gained: the old and the new stage's profit percent and
// 5 minutes of income, doubled by an advert.
// - The confirm and close buttons pay the single reward, the advert pays it twice; one payment per opening.
//   A failed advert pays nothing and leaves the page open.
// - Without the rows of the stage and the one before it the page closes at once.
// - Closing at stage 1, 6, 11, ... above the highest stage that offered it opens the publicity-stunt page at once
//   (when a next stage exists) and holds the page queue until that page closes.
#include "core/BigNumber.h"
#include "engine/scene/Ref.h"
#include "ui/pages/PageBase.h"
#include "ui/pages/RewardClaim.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

class PageHappyUp : public PageBase {
public:
    static constexpr int RewardSeconds = 300;
    static constexpr const char* AdPlacement = "Ad_praise_double";

    engine::Ref<engine::Image> img_illustration;
    engine::Ref<engine::Text> text_profit_old;
    engine::Ref<engine::Text> text_profit_new;
    engine::Ref<engine::Text> text_reward;
    engine::Ref<engine::Button> btn_ok;
    engine::Ref<engine::Button> btn_ad;
    BigNumber reward;

    bool Open(const PageArgs& args) override;
    void Close(bool isEnableObserverClose) override;
    void OnClickClose() override;
    void OnClick_ok();
    void OnClick_ad();
    void OnFail() {}
    void receive(bool isDouble);

    static void Describe(engine::ComponentFields<PageHappyUp>& fields);

protected:
    void Awake() override;

private:
    void onSuccess(int opening);
    void Pay(int opening, bool isDouble);

    RewardClaim claim;
};
