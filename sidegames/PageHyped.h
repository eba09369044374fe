#pragma once
// PageHyped: the publicity stunt: an advert lifts the reputation to the first value of the next stage.
// - Opening shows the current and the next stage's profit percent; without either row the page closes at once.
#include "floor/ReputationTable.h"
#include "sidegames/OfferPage.h"

namespace engine {
class Image;
class Text;
} // namespace engine

class PageHyped : public OfferPage {
public:
    engine::Ref<engine::Image> img_pic;
    engine::Ref<engine::Text> text_profit_old;
    engine::Ref<engine::Text> text_profit_new;
    ReputationInfo infoNext;

    PageHyped() : OfferPage("Ad_publicitystunt_open") {}
    bool Open(const PageArgs& args) override;

    static void Describe(engine::ComponentFields<PageHyped>& fields);

protected:
    void Grant() override;
};
