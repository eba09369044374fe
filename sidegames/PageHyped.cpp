/*
 * Offers a jump to the next reputation stage for an advert. Open fills infoNext, and Grant later
 * uses its lowest value as the new reputation.
 */
#include "sidegames/PageHyped.h"

#include "core/GameManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void PageHyped::Describe(engine::ComponentFields<PageHyped>& fields) {
    DescribeOffer(fields);
    fields.Bind("img_pic", &PageHyped::img_pic)
        .Bind("text_profit_old", &PageHyped::text_profit_old)
        .Bind("text_profit_new", &PageHyped::text_profit_new);
}

bool PageHyped::Open(const PageArgs& args) {
    const bool opened = OfferPage::Open(args);
    if (!ShowNextStage(text_profit_old, text_profit_new, infoNext)) Close(true);
    return opened;
}

void PageHyped::Grant() {
    // Without a current scene nothing is raised.
    if (GameSceneData* scene = GameManager::CurGameSceneData) scene->SetHappy(infoNext.minValue);
}
