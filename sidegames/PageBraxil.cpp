/*
 * Offers the visit for an advert and books it when the advert pays. Open refreshes the visits left
 * and the reputation line on each showing; the base's Answer later calls Grant for the counters
 * and notices, then AfterGrant once the close has begun.
 */
#include "sidegames/PageBraxil.h"

#include "core/Announce.h"
#include "core/GameManager.h"
#include "core/GlobalData.h"
#include "core/ObserverConfig.h"
#include "core/SaturatingAdd.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/boosts/PageControls.h"

#include <algorithm>
#include <string>

void PageBraxil::Describe(engine::ComponentFields<PageBraxil>& fields) {
    DescribeOffer(fields);
    fields.Bind("img_illustration", &PageBraxil::img_illustration)
        .Bind("text_can_num", &PageBraxil::text_can_num)
        .Bind("img_happy", &PageBraxil::img_happy)
        .Bind("panel_happy", &PageBraxil::panel_happy);
}

bool PageBraxil::RaisesReputation() {
    const GameSceneData* scene = GameManager::CurGameSceneData;
    // Used for the line shown and for the gain itself, so both follow one rule: factory 1 or no
    // scene gives false, factory 2 gives true.
    return scene && scene->CurFactoryID() > 1;
}

bool PageBraxil::Open(const PageArgs& args) {
    const bool opened = OfferPage::Open(args);
    if (text_can_num)
        text_can_num->SetText(PageControls::FillIn("今日还可招待<color=#FFAA00>{0}</color>次",
                                                   std::to_string(GlobalData::DailyCanBraxilNum())));
    PageControls::Show(panel_happy, RaisesReputation());
    return opened;
}

void PageBraxil::Grant() {
    if (RaisesReputation()) RaiseReputation(ReputationGain, img_happy);
    // 1 becomes 0, and 0 stays 0 instead of turning into -1.
    GlobalData::SetDailyCanBraxilNum(std::max(0, GlobalData::DailyCanBraxilNum() - 1));
    GlobalData::SetTotalEntertainBraxil(SaturatingAdd(GlobalData::TotalEntertainBraxil(), 1));
    Announce(ObserverConfig::check_task, ReceivedTask, 1);
    Announce(ObserverConfig::mainLine_notice_over, ReceivedQuest);
}

void PageBraxil::AfterGrant() {
    Announce(ObserverConfig::show_npc_braxil);
}
