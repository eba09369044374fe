/*
 * Shows the scene's reputation and reacts when it changes. Start subscribes to two events and then
 * draws once by calling the change handler itself. A change of value redraws the bar and percent
 * and may queue the secretary's page; a change of stage may queue a page and asks for the coin
 * speed to be refreshed. The values are read from the current scene and ReputationTable at each
 * draw, so the panel keeps no copy of them.
 */
#include "ui/pages/Panel_happy.h"

#include "core/Announce.h"
#include "core/GameManager.h"
#include "core/GeneralUtils.h"
#include "core/GlobalData.h"
#include "core/ObserverConfig.h"
#include "core/SoundController.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "floor/ReputationTable.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/ShowPage.h"
#include "ui/pages/UiFormat.h"

#include <algorithm>

namespace {

// Red marks a gain and green a loss; a percent of 0 is drawn as a gain.
constexpr engine::Color kGain{1, 0, 0, 1};
constexpr engine::Color kLoss{0, 1, 0, 1};

} // namespace

void Panel_happy::Describe(engine::ComponentFields<Panel_happy>& fields) {
    fields.Bind("text_happy", &Panel_happy::text_happy)
        .Bind("text_happy_profit", &Panel_happy::text_happy_profit)
        .Bind("img_happyIcon", &Panel_happy::img_happyIcon)
        .Bind("panel_happy_info", &Panel_happy::panel_happy_info)
        .Bind("text_happy_stage", &Panel_happy::text_happy_stage)
        .Bind("text_happy_cur_profit", &Panel_happy::text_happy_cur_profit)
        .Bind("text_happy_next_profit", &Panel_happy::text_happy_next_profit)
        .Bind("image_happy_progress", &Panel_happy::image_happy_progress)
        .Bind("btn_icon", &Panel_happy::btn_icon)
        .Bind("btn_info", &Panel_happy::btn_info)
        .Setting("isFirstTipMishu", &Panel_happy::isFirstTipMishu);
}

// Only a positive number needs a sign added, as a negative one already prints its own minus.
std::string Panel_happy::PercentText(int percent) {
    return FormatTranslated("{0}{1}%", percent > 0 ? "+" : "", percent);
}

void Panel_happy::Awake() {
    if (btn_icon) btn_icon->AddListener([this] { OnClickIcon(); });
    if (btn_info) btn_info->AddListener([this] { OnClickInfoPanel(); });
}

void Panel_happy::Start() {
    hideInfoPanel();
    if (ObserverManager* bus = ObserverManager::Instance()) {
        happyChange = bus->AddListener(ObserverConfig::happy_change, this, &Panel_happy::onHandleHappyChange);
        happyStageChange =
            bus->AddListener(ObserverConfig::happy_stage_change, this, &Panel_happy::onHandleHappyStageChange);
    }
    // The handler ignores its argument, so 0 is just a filler to get the first draw.
    onHandleHappyChange(0);
}

// Acts only in the frame where the pointer is released. Releases over the UI are left to the
// buttons; hiding the panel for them too could make a tap on the icon find it closed and open it
// again.
void Panel_happy::Update() {
    const auto* events = GetWorld().FindSystem<engine::EventSystem>();
    if (!events || !events->Pointer().up) return;
    if (!GeneralUtils::IsTouchUI(events->Pointer().position)) hideInfoPanel();
}

void Panel_happy::onHandleHappyChange(const int&) {
    Draw();
    OfferSecretary();
}

void Panel_happy::Draw() {
    const GameSceneData* scene = GameManager::CurGameSceneData;
    if (!scene) return;
    if (const ReputationInfo* row = ReputationTable::Instance().GetReputationInfo_happy(scene->Happy())) {
        const int d = scene->Happy() - row->minValue;
        // Both ends of the row belong to the stage, hence the + 1. For a row from 20 to 39 and a
        // value of 25, d is 5 and n is 20, so the text reads 5/20 and the bar is 5 / 20 * 155 =
        // 38.75 wide. At 39 it reads 19/20, so the bar is not quite full before the next stage.
        const int n = row->maxValue - row->minValue + 1;
        const float width = n > 0 ? static_cast<float>(d) / static_cast<float>(n) * BarWidth : 0.0f;
        if (image_happy_progress) image_happy_progress->SetSizeDelta({std::clamp(width, 0.0f, BarWidth), BarHeight});
        if (text_happy) text_happy->SetText(FormatTranslated("{0}/{1}", d, n));
    }
    const int p = scene->CurHappyProfitPercent();
    if (text_happy_profit) {
        text_happy_profit->SetText(PercentText(p));
        text_happy_profit->SetColor(p < 0 ? kLoss : kGain);
    }
    if (img_happyIcon) img_happyIcon->SetSprite(p < 0 ? "icon_hand_down" : "icon_hand_up");
}

void Panel_happy::OfferSecretary() {
    GameSceneData* scene = GameManager::CurGameSceneData;
    if (!scene) return;
    // With the first-offer flag set a drop of 2 is enough; afterwards 14 is too little and 15
    // queues the page. While MishuTime is above 0 the function leaves both the flag and the drop
    // untouched, so a later change can still lead to the offer.
    if (scene->HappyDown() < (isFirstTipMishu ? FirstMishuDrop : MishuDrop) || scene->MishuTime() > 0) return;
    isFirstTipMishu = false;
    // Without this reset the next change of reputation would meet the same drop and queue the page
    // again.
    scene->SetHappyDown(0);
    ShowPage(PageConfig::PageSecretary);
}

void Panel_happy::onHandleHappyStageChange(const int& upORdown) {
    if (upORdown > 0)
        ShowPage(PageConfig::PageHappyUp);
    else if (upORdown < 0 && GlobalData::DailyEmergencyGonguanNum() <= 0)
        ShowPage(PageConfig::PageEmergencyGonguan);
    // Sent for every stage event, including when no page is queued.
    Announce(ObserverConfig::coinSpeed_refresh);
}

// The panel's own active state decides the toggle, so closing it by its own tap or from Update
// needs no extra flag to stay in step.
void Panel_happy::OnClickIcon() {
    if (panel_happy_info && panel_happy_info->ActiveSelf())
        hideInfoPanel();
    else
        showInfoPanel();
    if (SoundController* sound = SoundController::Instance()) sound->PlaySound(EnSound::click_btn);
}

void Panel_happy::OnClickInfoPanel() {
    hideInfoPanel();
}

void Panel_happy::showInfoPanel() {
    const GameSceneData* scene = GameManager::CurGameSceneData;
    if (!panel_happy_info || !scene) return;
    panel_happy_info->SetActive(true);
    const int stage = scene->CurHappyStage();
    ReputationTable& table = ReputationTable::Instance();
    if (text_happy_stage) text_happy_stage->SetText(FormatTranslated("{0}级", stage));
    if (text_happy_cur_profit) {
        const ReputationInfo* current = table.GetReputationInfo(stage);
        text_happy_cur_profit->SetText(current ? PercentText(current->profitPercent) : "");
    }
    if (text_happy_next_profit) {
        // No row for stage + 1 means the top stage is reached, and 已满级 is shown in place of a
        // percent.
        const ReputationInfo* next = table.GetReputationInfo(stage + 1);
        text_happy_next_profit->SetText(next ? PercentText(next->profitPercent)
                                             : LanguageManager::GetLanguageString("已满级"));
    }
}

void Panel_happy::hideInfoPanel() {
    if (panel_happy_info) panel_happy_info->SetActive(false);
}
