#pragma once
// PageEmergencyGonguan: the public-relations offer after a reputation stage was lost: an advert lifts the
// reputation to the first value of the next stage, once a day.
// - Opening shows both stages' profit percents, the stage it restores and today's chances left; without either
//   row the page closes at once.
// - Only an accepted offer counts against the day, so a refusal leaves it for the next stage lost.
#include "floor/ReputationTable.h"
#include "sidegames/OfferPage.h"

namespace engine {
class Image;
class Text;
} // namespace engine

class PageEmergencyGonguan : public OfferPage {
public:
    static constexpr int DailyOffers = 1;

    engine::Ref<engine::Image> img_pic;
    engine::Ref<engine::Text> text_profit_old;
    engine::Ref<engine::Text> text_profit_new;
    engine::Ref<engine::Text> text_tip;
    engine::Ref<engine::Text> text_num;
    ReputationInfo infoNext;

    PageEmergencyGonguan() : OfferPage("Ad_publicrelations_open") {}
    bool Open(const PageArgs& args) override;

    static void Describe(engine::ComponentFields<PageEmergencyGonguan>& fields);

protected:
    void Grant() override;
};
