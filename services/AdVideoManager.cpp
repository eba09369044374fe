#include "services/AdVideoManager.h"

#include "engine/platform/Log.h"

#include <utility>

AdVideoManager::AdVideoManager(engine::HostBridge* host, std::string unitId) : host(host), unitId(std::move(unitId)) {}

void AdVideoManager::Init() {
    if (started) return;
    started = true;
    if (!host) {
        engine::Log::Warn("AdVideoManager: no host bridge, adverts stay unavailable");
        return;
    }
    host->LoadAd(unitId);
    engine::Log::Info("AdVideoManager: first advert requested");
}
