#pragma once
// AdVideoManager: the rewarded-video adverts, reached through the host bridge.
// - Init starts the adapter once and asks the host to load the first advert under the unit id; without a host
//   nothing is loaded (logged). Later calls change nothing.
// - ViewVideo asks the host to show an advert; the reward's verification runs `success`, an error or a close
//   without reward runs `fail`. One request at a time: a newer request replaces the older one's callbacks, and
//   each request's callbacks run at most once. Without a host the request fails at once (logged).
#include "core/SingletonMoonBehaviour.h"
#include "engine/platform/HostBridge.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <string>
#include <utility>

class AdVideoManager : public SingletonMoonBehaviour<AdVideoManager> {
public:
    // The running game's host bridge and the ads.unitId setting.
    AdVideoManager();
    AdVideoManager(engine::HostBridge* host, std::string unitId);

    void Init();
    bool IsStarted() const { return started; }
    void ViewVideo(std::function<void()> success, std::function<void()> fail, std::string eventId);
    // ViewVideo for a scene object: its onSuccess or OnFail runs on the answer, only while it lives.
    template <class T> void ViewVideoFor(T& owner, std::string eventId);

    // --- the host's answers
    void OnHandleVideoSuccessRewardVerify();
    void OnHandleVideoError(const std::string& error);
    void OnHandleVideoClose();

private:
    engine::HostBridge* host = nullptr;
    std::string unitId;
    bool started = false;
    std::function<void()> successCallback;
    std::function<void()> failCallback;
    std::string eventId;
    engine::Connection verified;
    engine::Connection failed;
    engine::Connection closed;

    void Finish(bool rewarded);
};

template <class T> void AdVideoManager::ViewVideoFor(T& owner, std::string eventId) {
    const engine::Ref<T> alive(owner);
    ViewVideo(
        [alive] {
            if (alive) alive->onSuccess();
        },
        [alive] {
            if (alive) alive->OnFail();
        },
        std::move(eventId));
}
