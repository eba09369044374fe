#pragma once
// PageGetTitle: the congratulation on a new title (argument: the title id), with its coin award and fireworks.
// - The receive button pays the award once, the five-fold button five times after an advert; one payment per
//   opening, and only while the title manager owes that title's award. A failed advert pays nothing, lifts the
//   input mask and leaves the popup open.
// - Opened without a title id it shows the current title (logged).
// - Closing stops the fireworks.
#include "core/BigNumber.h"
#include "engine/scene/Ref.h"
#include "ui/pages/PageBase.h"
#include "ui/pages/RewardClaim.h"

namespace engine {
class Button;
class Text;
} // namespace engine

class PageGetTitle : public PageBase {
public:
    static constexpr int AdTimes = 5;
    static constexpr const char* AdPlacement = "Ad_name_quintuple";

    engine::Ref<engine::Text> Text_newTitle;
    engine::Ref<engine::Text> Text_award;
    engine::Ref<engine::Button> btn_receive;
    engine::Ref<engine::Button> btn_receive_5;
    BigNumber award;

    bool Open(const PageArgs& args) override;
    void Close(bool isEnableObserverClose) override;
    void OnClickReceive();
    void OnClickReceive_5();

    static void Describe(engine::ComponentFields<PageGetTitle>& fields);

protected:
    void Awake() override;

private:
    void Pay(int opening, int times);

    int titleId = 0;
    RewardClaim claim;
};
