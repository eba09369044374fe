#pragma once
// FcmManager: the anti-addiction gate (real-name and play-time check of the store's service).
// - Init starts the adapter once; later calls change nothing. The check itself is asked for by the loading screen.
// - OpenFcm starts the store's service through the host bridge with the fcm.* settings and keeps the callback;
//   the callback runs each time the service answers 100 (the player may play). 2005 (the player must stop)
//   leaves the service's screens and, when its launch screen was there to leave, ends the run cleanly after the
//   frame (exit code 0); any other code changes nothing.
// - Without a host bridge there is no gate: the callback runs at once (logged).
// - Answers reach the manager on the main thread, and none once it is gone.
#include "core/SingletonMoonBehaviour.h"
#include "engine/platform/HostBridge.h"

#include <functional>
#include <memory>
#include <string>

class FcmManager : public SingletonMoonBehaviour<FcmManager> {
public:
    static constexpr int CodeMayPlay = 100;
    static constexpr int CodeMustStop = 2005;

    FcmManager();
    explicit FcmManager(engine::HostBridge* host);

    void Init();
    bool IsStarted() const { return started; }

    void OpenFcm(std::function<void()> callback);
    void OnFcm(int code, const std::string& msg);

private:
    engine::HostBridge* host = nullptr;
    std::function<void()> resultCallback;
    std::shared_ptr<int> alive = std::make_shared<int>(0);
    bool started = false;
};
