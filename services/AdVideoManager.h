#pragma once
// AdVideoManager: the rewarded-video adverts, reached through the host bridge.
// - Init starts the adapter once and asks the host to load the first advert under the unit id; without a host
//   nothing is loaded (logged). Later calls change nothing.
#include "core/SingletonMoonBehaviour.h"
#include "engine/platform/HostBridge.h"

#include <string>

class AdVideoManager : public SingletonMoonBehaviour<AdVideoManager> {
public:
    AdVideoManager() = default;
    AdVideoManager(engine::HostBridge* host, std::string unitId);

    void Init();
    bool IsStarted() const { return started; }

private:
    engine::HostBridge* host = nullptr;
    std::string unitId;
    bool started = false;
};
