/*
 * Stands between the host, the caller and one agent: listening starts at construction, while the
 * agent comes with Init or the first OpenFcm.
 */
#include "services/FcmManager.h"

#include "core/GameContext.h"
#include "engine/platform/Log.h"
#include "services/FcmAgentHaoyou.h"

#include <utility>

FcmManager::FcmManager() : FcmManager(GameContext::Host()) {}

FcmManager::FcmManager(engine::HostBridge* host) : host(host) {
    if (host)
        resultMessage = host->Listen(engine::HostMessage::FcmResult,
                                     [this](const std::string& result) { OnHandleFCMResult(result); });
}

void FcmManager::Init() {
    if (fcmAdapter) return;
    fcmAdapter = std::make_unique<FcmAgentHaoyou>(host);
    fcmAdapter->Init();
    engine::Log::Info("FcmManager: anti-addiction adapter started");
}

void FcmManager::OpenFcm(std::function<void()> callback) {
    Init();
    fcmAdapter->OpenFcm(std::move(callback));
}

// A result can come before Init, since listening starts in the constructor; it is then dropped.
void FcmManager::OnHandleFCMResult(const std::string& result) {
    if (fcmAdapter) fcmAdapter->OnHandleFCMResult(result);
}
