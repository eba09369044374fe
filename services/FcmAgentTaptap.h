#pragma once
// FcmAgentTaptap: the check run by another store's service through the host activity.
// - Init asks the host to set the service up; OpenFcm keeps the callback and asks for the check with the user
//   name of the fcm.userName setting (a secret: never logged).
// - The host answers with the message OnHandleFCMResult: "true" runs the kept callback, anything else nothing.
#include "engine/platform/HostBridge.h"
#include "services/FcmAgentBase.h"

#include <functional>
#include <string>

class FcmAgentTaptap : public FcmAgentBase {
public:
    explicit FcmAgentTaptap(engine::HostBridge* host) : host(host) {}

    void Init() override;
    void OpenFcm(std::function<void()> callback) override;
    void OnHandleFCMResult(const std::string& result) override;

private:
    engine::HostBridge* host;
    std::function<void()> resultCallback;
};
