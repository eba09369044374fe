#pragma once
// FcmManager: the anti-addiction gate (real-name and play-time check of the store's service).
// - Init makes the agent once, the store's own service (FcmAgentHaoyou); later calls change nothing. The check
//   itself is asked for by the loading screen (OpenFcm, forwarded to the agent; a manager never initialised
//   initialises first).
// - The host's result message OnHandleFCMResult is forwarded to the agent while the manager lives.
#include "core/SingletonMoonBehaviour.h"
#include "engine/base/Connection.h"
#include "engine/platform/HostBridge.h"
#include "services/FcmAgentBase.h"

#include <functional>
#include <memory>
#include <string>

class FcmManager : public SingletonMoonBehaviour<FcmManager> {
public:
    FcmManager();
    explicit FcmManager(engine::HostBridge* host);

    void Init();
    bool IsStarted() const { return fcmAdapter != nullptr; }
    FcmAgentBase* Agent() const { return fcmAdapter.get(); }

    void OpenFcm(std::function<void()> callback);
    void OnHandleFCMResult(const std::string& result);

private:
    engine::HostBridge* host = nullptr;
    std::unique_ptr<FcmAgentBase> fcmAdapter;
    engine::Connection resultMessage;
};
