/*
 * Drives rewarded videos through the host bridge, whose answers arrive in the OnHandle methods.
 * Load requests an advert, ViewVideo keeps the callbacks and shows it, and the close and the
 * reward confirmation meet in PayOnce. The flags carry the state between these calls.
 */
#include "services/AdVideoAgentCSJ.h"

#include "core/ProcessReset.h"
#include "engine/platform/Log.h"

#include <utility>

namespace {

const ProcessReset reset([] { AdVideoAgentCSJ::RewardVideoIsLoaded = false; });

} // namespace

AdVideoAgentCSJ::AdVideoAgentCSJ(engine::HostBridge* host, std::string unitID)
    : host(host), unitID(std::move(unitID)) {}

void AdVideoAgentCSJ::LoadAd() {
    Load(false);
}

void AdVideoAgentCSJ::Load(bool keepShowingMarks) {
    if (isLoading) return;
    isLoadFail = false;
    RewardVideoIsLoaded = false;
    isLoading = true;
    // After a close the marks are kept: a confirmation arriving during the next load still finds
    // isClose set and pays.
    if (!keepShowingMarks) {
        isClose = false;
        isCanGetReweard = false;
    }
    if (!host) {
        engine::Log::Warn("AdVideoAgentCSJ: no host bridge, the advert load is never answered");
        return;
    }
    host->LoadAd(unitID);
    engine::Log::Info("AdVideoAgentCSJ: advert load requested");
}

void AdVideoAgentCSJ::ViewVideo(Callback successCallback, Callback failCallback, std::string id) {
    eventId = std::move(id);
    isCanGetReweard = false;
    isClose = false;
    if (isLoading) {
        Toast("广告正在加载中");
        return;
    }
    if (!RewardVideoIsLoaded) {
        Toast("广告加载中");
    } else if (isLoadFail) {
        LoadAd();
        return;
    }
    Keep(std::move(successCallback), std::move(failCallback));
    // Opens PayOnce for this showing. It is set before the host is asked to show, so the answers
    // find it ready.
    paid = false;
    if (host) host->ShowRewardVideoAd();
}

void AdVideoAgentCSJ::OnHandleTTSDKInitResult(const std::string& result) {
    if (result != "true") engine::Log::Warn("AdVideoAgentCSJ: the advertising SDK failed to start");
}

void AdVideoAgentCSJ::OnHandleLoadResult(const std::string& result) {
    isLoading = false;
    RewardVideoIsLoaded = true;
    if (result == "true") {
        engine::Log::Info("AdVideoAgentCSJ: advert loaded");
        return;
    }
    engine::Log::Warn("AdVideoAgentCSJ: advert load failed");
    isLoadFail = true;
    OnHandleAdFail();
}

void AdVideoAgentCSJ::OnHandleVideoComplete() {
    isLoading = false;
}

void AdVideoAgentCSJ::OnHandleVideoError(const std::string& /*info*/) {
    isLoading = false;
    RewardVideoIsLoaded = false;
    isCanGetReweard = false;
    isClose = false;
    OnHandleAdFail();
}

void AdVideoAgentCSJ::OnHandleVideoClose() {
    isClose = true;
    // Payment precedes the reload because Load marks the agent as loading, and a new show request
    // from the success callback would then be refused.
    if (isCanGetReweard) PayOnce();
    Load(true);
}

void AdVideoAgentCSJ::OnHandleVideoSuccessRewardVerify() {
    isCanGetReweard = true;
    if (isClose) PayOnce();
}

void AdVideoAgentCSJ::OnHandleShowResult(const std::string& text) {
    if (!text.empty()) Toast(text);
}

void AdVideoAgentCSJ::PayOnce() {
    if (paid) return;
    // Set before the callback runs: a showing started inside it sets paid to false, and setting it
    // afterwards would block that showing's payment.
    paid = true;
    OnHandleAdSuccess();
}
