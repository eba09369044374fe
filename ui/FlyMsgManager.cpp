/*
 * Stores toasts as they come, but translates message-bar lines itself, so PlayMoveMsg takes a
 * language key and not a finished text.
 */
#include "ui/FlyMsgManager.h"

#include "core/Announce.h"
#include "core/LanguageManager.h"
#include "core/ObserverConfig.h"
#include "engine/platform/Log.h"
#include "ui/PageManager.h"

void FlyMsgManager::OnReceiveFlyText(const std::string& msg, float delay) {
    engine::Log::Info("Toast after {} s: {}", delay, msg);
    shown.push_back({msg, delay});
}

void FlyMsgManager::PlayMoveMsg(const std::string& msg) {
    const PageManager* pages = PageManager::Instance();
    // With no PageManager the line still goes out.
    if (pages && pages->GetPageIsActive("PageGuaguale")) return;
    Announce(ObserverConfig::play_move_msg, LanguageManager::GetLanguageString(msg));
}
