/*
 * Translates messages and passes them to pooled toast lines or to the listeners of the message
 * bar. PlayFlyMsg and the two shortage toasts end in OnReceiveFlyText, which takes a line under
 * FlyMsgPanel and leaves its FlyMsgEffect to fill it, move it and hand it back.
 */
#include "ui/pages/FlyMsgManager.h"

#include "core/Announce.h"
#include "core/GeneralUtils.h"
#include "core/LanguageManager.h"
#include "core/ObserverConfig.h"
#include "engine/platform/Log.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "ui/UiPool.h"
#include "ui/pages/FlyMsgEffect.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageManager.h"

void FlyMsgManager::Describe(engine::ComponentFields<FlyMsgManager>& fields) {
    fields.Setting("FlyMsgTemplate", &FlyMsgManager::FlyMsgTemplate).Bind("FlyMsgPanel", &FlyMsgManager::FlyMsgPanel);
}

void FlyMsgManager::PlayFlyMsg(const std::string& msg, float delay) {
    OnReceiveFlyText(LanguageManager::GetLanguageString(msg), delay);
}

void FlyMsgManager::OnReceiveFlyText(const std::string& msg, float delay) {
    if (!FlyMsgPanel) {
        engine::Log::Warn("FlyMsgManager: no toast panel; \"{}\" not shown", msg);
        return;
    }
    // Looked up at the first toast and kept; once it is set, a change to FlyMsgTemplate has no
    // effect.
    if (!line.IsSet()) line = ui_pool::PoolTemplateAt(FlyMsgTemplate);
    engine::GameObject* taken = ui_pool::Take(line, *FlyMsgPanel);
    if (!taken) return;
    if (auto* effect = taken->GetComponent<FlyMsgEffect>()) {
        effect->ShowFlyMsg(msg, delay);
        return;
    }
    engine::Log::Error("FlyMsgManager: {} has no FlyMsgEffect; \"{}\" not shown", FlyMsgTemplate, msg);
    // Without the effect there is no tween to return the line at its end, so it goes back here.
    GeneralUtils::RecylseToPool(*taken, true);
}

void FlyMsgManager::FlyCoinNoEnough() {
    PlayFlyMsg("钱不够", Delay);
}

void FlyMsgManager::FlyDiamondNoEnough() {
    PlayFlyMsg("钻石不够", Delay);
}

void FlyMsgManager::PlayMoveMsg(const std::string& msg) {
    const PageManager* pages = PageManager::Instance();
    // With no page manager the page counts as not shown and the message goes out.
    if (pages && pages->GetPageIsActive(PageConfig::PageGuaguale)) return;
    Announce(ObserverConfig::play_move_msg, LanguageManager::GetLanguageString(msg));
}
