/*
 * Shows what the next reputation stage would bring and lifts the reputation there when the advert
 * pays. Open loads that stage's row into infoNext, and Grant uses the same row, so the stage
 * promised in the text is the one given.
 */
#include "sidegames/PageEmergencyGonguan.h"

#include "core/GameManager.h"
#include "core/GlobalData.h"
#include "core/SaturatingAdd.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/boosts/PageControls.h"

#include <string>

void PageEmergencyGonguan::Describe(engine::ComponentFields<PageEmergencyGonguan>& fields) {
    DescribeOffer(fields);
    fields.Bind("img_pic", &PageEmergencyGonguan::img_pic)
        .Bind("text_profit_old", &PageEmergencyGonguan::text_profit_old)
        .Bind("text_profit_new", &PageEmergencyGonguan::text_profit_new)
        .Bind("text_tip", &PageEmergencyGonguan::text_tip)
        .Bind("text_num", &PageEmergencyGonguan::text_num);
}

bool PageEmergencyGonguan::Open(const PageArgs& args) {
    const bool opened = OfferPage::Open(args);
    // A false result leaves infoNext unfilled or old; closing keeps it from being granted, since
    // ClaimOpening refuses on a closed page.
    if (!ShowNextStage(text_profit_old, text_profit_new, infoNext)) {
        Close(true);
        return opened;
    }
    if (text_tip)
        text_tip->SetText(
            PageControls::FillIn("口碑严重下滑，收入明显降低！聘请公关团队可将口碑恢复至<color=#ffaa00>{0}级</color>。",
                                 std::to_string(infoNext.stage)));
    // With DailyOffers at 1, no accepted offer today shows 1 and one accepted offer shows 0.
    if (text_num)
        text_num->SetText(PageControls::FillIn("今日剩余<color=#FFAA00>{0}</color>次机会",
                                               std::to_string(DailyOffers - GlobalData::DailyEmergencyGonguanNum())));
    return opened;
}

void PageEmergencyGonguan::Grant() {
    // Sets the reputation to the stage's lower bound rather than adding to it.
    if (GameSceneData* scene = GameManager::CurGameSceneData) scene->SetHappy(infoNext.minValue);
    GlobalData::SetDailyEmergencyGonguanNum(SaturatingAdd(GlobalData::DailyEmergencyGonguanNum(), 1));
}
