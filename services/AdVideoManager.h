#pragma once
// AdVideoManager: every rewarded-video offer of the game goes through ViewVideo.
// - Init creates the agent once: the network agent with a host bridge, the refusing base agent without one
//   (logged). Later calls change nothing. At the manager's first frame the first advert is preloaded.
// - ViewVideo hands the page's callbacks to the agent; the reward is granted only inside the success callback.
//   The owner form runs a callback only while its owner is open: its object exists and is active and, for a
//   page, its closing has not begun; so an answer that arrives after the page closed pays nothing.
// - ViewVideoFor is what the pages call: the running manager's owner form. Without a manager the offer is
//   refused (logged) and neither callback runs.
// - The host's advert messages reach the agent while the manager lives; none reaches it once it is gone.
// - Main thread only.
#include "core/SingletonMoonBehaviour.h"
#include "engine/base/Connection.h"
#include "engine/platform/HostBridge.h"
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
    static void ViewVideoFor(const engine::Component& owner, Callback successCallback, Callback failCallback,
                             std::string eventId);
    // Later adverts are shown by `agent` (a stand-in network); the host's messages no longer reach the old one.
    void UseAgent(std::unique_ptr<AdVideoAgentBase> agent);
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
