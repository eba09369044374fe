/*
 * Keeps one pair of callbacks and runs at most one of them: Keep stores the pair, and the success
 * or fail handler later picks its side.
 */
#include "services/ShareAgentBase.h"

#include "services/AnalyticsManager.h"
#include "ui/pages/FlyMsgManager.h"

#include <utility>

namespace {

void RunAndForget(ShareAgentBase::Callback& run, ShareAgentBase::Callback& other) {
    // Both slots are emptied before the call, so a callback that starts a new share does not lose
    // the pair it stores, and a repeated result runs nothing.
    ShareAgentBase::Callback callback = std::exchange(run, nullptr);
    other = nullptr;
    if (callback) callback();
}

} // namespace

void ShareAgentBase::Share(Callback successCallback, Callback failCallback) {
    Keep(std::move(successCallback), std::move(failCallback));
    if (FlyMsgManager* toasts = FlyMsgManager::Instance()) toasts->PlayFlyMsg("分享还没准备好", FlyMsgManager::Delay);
    OnHandleShareFail();
}

void ShareAgentBase::OnHandleShareSuccess() {
    RunAndForget(SuccessCallback, FailCallback);
    AnalyticsManager::Track("Share_success");
}

void ShareAgentBase::OnHandleShareFail() {
    RunAndForget(FailCallback, SuccessCallback);
    AnalyticsManager::Track("Share_fail");
}

void ShareAgentBase::Keep(Callback successCallback, Callback failCallback) {
    SuccessCallback = std::move(successCallback);
    FailCallback = std::move(failCallback);
}
