#include "ui/FlyMsgManager.h"

#include "engine/platform/Log.h"

void FlyMsgManager::OnReceiveFlyText(const std::string& msg, float delay) {
    engine::Log::Info("Toast after {} s: {}", delay, msg);
    shown.push_back({msg, delay});
}
