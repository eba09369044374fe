#pragma once
// PageRankReward: a reward for the player's place on the ladder, ten minutes of the scene's income, paid once per
// opening by its receive button. Nothing in the game opens it yet.
#include "core/BigNumber.h"
#include "engine/scene/Ref.h"
#include "ui/pages/PageBase.h"
#include "ui/pages/RewardClaim.h"

namespace engine {
class Button;
class Text;
} // namespace engine

class PageRankReward : public PageBase {
public:
    static constexpr int IncomeSeconds = 600;

    engine::Ref<engine::Text> Text_rank;
    engine::Ref<engine::Text> Text_award;
    engine::Ref<engine::Button> btn_receive;
    BigNumber award;

    bool Open(const PageArgs& args) override;
    void OnClickReceive();

    static void Describe(engine::ComponentFields<PageRankReward>& fields);

protected:
    void Awake() override;

private:
    RewardClaim claim;
};
