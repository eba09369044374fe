#pragma once
// AdVideoManager: every rewarded-video offer of the game goes through ViewVideo.
// - Init creates the agent once: the network agent with a host bridge, the refusing base agent without one
//   (logged), and fills UiLinks::ViewVideo so the pages reach it. Later calls change nothing. At the manager's
//   first frame the first advert is preloaded.
// - ViewVideo hands the page's callbacks to the agent; the reward is granted only inside the success callback.
//   The owner form runs a callback only while its owner's object still exists and is active, so an answer
//   that arrives after the page closed pays nothing.
// - The host's advert messages reach the agent while the manager lives; none reaches it once it is gone.
// - Main thread only.
#include "core/SingletonMoonBehaviour.h"
#include "engine/platform/HostBridge.h"
#include "engine/scene/Connection.h"
#include "services/AdVideoAgentBase.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Component;
}
class AdVideoAgentCSJ;

class AdVideoManager : public SingletonMoonBehaviour<AdVideoManager> {
public:
    using Callback = AdVideoAgentBase::Callback;
    static constexpr double RetryLoadDelaySeconds = 2;

    // The running game's host bridge and the ads.unitId setting.
    AdVideoManager();
    AdVideoManager(engine::HostBridge* host, std::string unitId);

    void Init();
    bool IsStarted() const { return adVideoAdapter != nullptr; }
    AdVideoAgentBase* Adapter() const { return adVideoAdapter.get(); }
    static bool RewardVideoIsLoaded();

    void ViewVideo(Callback successCallback, Callback failCallback, std::string eventId);
    void ViewVideo(const engine::Component& owner, Callback successCallback, Callback failCallback,
                   std::string eventId);
    // The owner form for a page whose answers are its own onSuccess and OnFail.
    template <class T> void ViewVideoFor(T& owner, std::string eventId) {
        ViewVideo(
            owner, [&owner] { owner.onSuccess(); }, [&owner] { owner.OnFail(); }, std::move(eventId));
    }
    // Waits RetryLoadDelaySeconds of game time, then preloads as at the first frame.
    engine::Coroutine aysnLoadAd();

protected:
    void Start() override;

private:
    void Preload();
    void ListenToHost(AdVideoAgentCSJ& agent);

    engine::HostBridge* host = nullptr;
    std::string unitId;
    std::unique_ptr<AdVideoAgentBase> adVideoAdapter;
    std::vector<engine::Connection> hostMessages;
};
