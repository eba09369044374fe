#include "services/AdVideoManager.h"

#include "core/GameContext.h"
#include "engine/platform/Log.h"

#include <utility>

AdVideoManager::AdVideoManager()
    : AdVideoManager(GameContext::Host(), GameContext::GetSettings().GetString("ads.unitId")) {}

AdVideoManager::AdVideoManager(engine::HostBridge* host, std::string unitId) : host(host), unitId(std::move(unitId)) {}

void AdVideoManager::Init() {
    if (started) return;
    started = true;
    if (!host) {
        engine::Log::Warn("AdVideoManager: no host bridge, adverts stay unavailable");
        return;
    }
    verified = host->Listen(engine::HostMessage::RewardVerify,
                            [this](const std::string&) { OnHandleVideoSuccessRewardVerify(); });
    failed =
        host->Listen(engine::HostMessage::VideoError, [this](const std::string& error) { OnHandleVideoError(error); });
    closed = host->Listen(engine::HostMessage::VideoClose, [this](const std::string&) { OnHandleVideoClose(); });
    host->LoadAd(unitId);
    engine::Log::Info("AdVideoManager: first advert requested");
}

void AdVideoManager::ViewVideo(std::function<void()> success, std::function<void()> fail, std::string placement) {
    successCallback = std::move(success);
    failCallback = std::move(fail);
    eventId = std::move(placement);
    if (!host) {
        engine::Log::Warn("AdVideoManager: no host bridge, advert {} refused", eventId);
        Finish(false);
        return;
    }
    Init();
    host->ShowRewardVideoAd();
}

void AdVideoManager::OnHandleVideoSuccessRewardVerify() {
    Finish(true);
}

void AdVideoManager::OnHandleVideoError(const std::string& error) {
    if (failCallback) engine::Log::Warn("AdVideoManager: advert {} failed: {}", eventId, error);
    Finish(false);
}

void AdVideoManager::OnHandleVideoClose() {
    Finish(false);
}

void AdVideoManager::Finish(bool rewarded) {
    // Taken out first: a callback may ask for the next advert.
    std::function<void()> callback = std::exchange(rewarded ? successCallback : failCallback, nullptr);
    successCallback = nullptr;
    failCallback = nullptr;
    if (callback) callback();
}
