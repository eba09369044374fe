#pragma once
// FcmAgentHaoyou: the check run by the store's own service (the host's InitFcm with the fcm.* settings).
// - OpenFcm keeps the callback and starts the service; the callback runs each time it answers 100 (may play).
// - 2005 (must stop) leaves the service's screens and, when its launch screen was there to leave, ends the run
//   cleanly after the frame (exit code 0). Any other code changes nothing.
// - Without a host bridge there is no gate: the callback runs at once (logged).
// - Answers come on the main thread, and none reach an agent that is gone.
#include "engine/platform/HostBridge.h"
#include "services/FcmAgentBase.h"

#include <functional>
#include <memory>
#include <string>

class FcmAgentHaoyou : public FcmAgentBase {
public:
    static constexpr int CodeMayPlay = 100;
    static constexpr int CodeMustStop = 2005;

    explicit FcmAgentHaoyou(engine::HostBridge* host) : host(host) {}

    void OpenFcm(std::function<void()> callback) override;
    // The service's listener.
    void OnFcm(int code, const std::string& msg);

private:
    engine::HostBridge* host;
    std::function<void()> resultCallback;
    std::shared_ptr<int> alive = std::make_shared<int>(0);
};
