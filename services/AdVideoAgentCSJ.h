#pragma once
// AdVideoAgentCSJ: rewarded videos of the advertising network reached through the host bridge.
// - States by flags: Idle (nothing loaded, or after a video error), Loading, Ready, Load failed, Showing. A show
//   request shows in Ready, toasts and shows anyway in Idle, only toasts in Loading and reloads silently in Load
//   failed; the refused requests keep neither callback.
// - A showing pays once, when both the reward confirmation and the close have arrived, in either order; a
//   repeated confirmation or close pays nothing more. A close starts the next load at once.
// - A failed load or a video error fails the callbacks still kept; neither starts a load by itself.
// - RewardVideoIsLoaded (process-wide) tells the advert buttons whether a load attempt has finished.
// - Without a host bridge no load is ever answered: the agent stays Loading and refuses with the loading toast.
#include "engine/platform/HostBridge.h"
#include "services/AdVideoAgentBase.h"

#include <string>

class AdVideoAgentCSJ final : public AdVideoAgentBase {
public:
    static inline bool RewardVideoIsLoaded = false;

    AdVideoAgentCSJ(engine::HostBridge* host, std::string unitID);

    void LoadRewardVideoAd() override { LoadAd(); }
    void ViewVideo(Callback successCallback, Callback failCallback, std::string eventId) override;

    void LoadAd();
    void OnHandleTTSDKInitResult(const std::string& result);
    void OnHandleLoadResult(const std::string& result);
    void OnHandleVideoComplete();
    void OnHandleVideoError(const std::string& info);
    void OnHandleVideoClose();
    void OnHandleVideoSuccessRewardVerify();
    void OnHandleShowResult(const std::string& text);

    bool isLoading = false;
    bool isCanGetReweard = false;
    bool isClose = false;
    bool isLoadFail = false;

private:
    void Load(bool keepShowingMarks);
    void PayOnce();

    engine::HostBridge* host;
    std::string unitID;
    bool paid = true; // the current showing has paid (true while none is under way)
};
