#include "services/FcmManager.h"

#include "engine/platform/Log.h"

void FcmManager::Init() {
    if (started) return;
    started = true;
    engine::Log::Info("FcmManager: anti-addiction adapter started");
}
