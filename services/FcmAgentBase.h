#pragma once
// FcmAgentBase: one way of running the anti-addiction check; this one has no gate.
// - OpenFcm calls back once the player may play: here at once.
// - OnHandleFCMResult takes the host's result message; here it changes nothing.
#include <functional>
#include <string>

class FcmAgentBase {
public:
    virtual ~FcmAgentBase() = default;

    virtual void Init() {}
    virtual void OpenFcm(std::function<void()> callback) {
        if (callback) callback();
    }
    virtual void OnHandleFCMResult(const std::string& /*result*/) {}
};
