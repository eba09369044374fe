/*
 * Sends the check to the host and takes its answer later, as a separate message.
 */
#include "services/FcmAgentTaptap.h"

#include "core/GameContext.h"
#include "engine/platform/Log.h"

#include <utility>

void FcmAgentTaptap::Init() {
    if (host) host->InitFCMSdk();
}

void FcmAgentTaptap::OpenFcm(std::function<void()> callback) {
    // Kept even without a host, where the player is not let in unless a "true" result is handed
    // over.
    resultCallback = std::move(callback);
    if (!host) {
        engine::Log::Warn("FcmAgentTaptap: no host bridge; the check is not asked for");
        return;
    }
    host->FCM(GameContext::GetSettings().GetString("fcm.userName"));
}

void FcmAgentTaptap::OnHandleFCMResult(const std::string& result) {
    if (result == "true" && resultCallback) resultCallback();
}
