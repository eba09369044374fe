#pragma once
// AdVideoAgentBase: one way of showing a rewarded video, and what every way does with its outcome.
// - The callbacks and the placement id of the showing under way are kept until it pays, fails or is replaced.
// - OnHandleAdSuccess: closes the input mask, sends the placement id (when not empty) as an analytics event, runs
//   the success callback and counts the advert (scene's adsNum, the shop's advert gift, today's adverts).
//   OnHandleAdFail: closes the mask and runs the failure callback. Both then forget the showing's callbacks.
// - The base ViewVideo refuses: up to DailyMaxViews adverts a day it toasts that no advert is ready and fails
//   through OnHandleAdFail; beyond that it toasts the daily cap and runs the failure callback alone.
// - Main thread only.
#include <functional>
#include <string>

class AdVideoAgentBase {
public:
    using Callback = std::function<void()>;
    static constexpr int DailyMaxViews = 100;

    virtual ~AdVideoAgentBase() = default;

    virtual void Init() {}
    virtual void LoadRewardVideoAd() {}
    virtual void ViewVideo(Callback successCallback, Callback failCallback, std::string eventId);
    virtual void OnHandleAdSuccess();
    virtual void OnHandleAdFail();
    virtual void Report() {}

    Callback SuccessCallback;
    Callback FailCallback;
    std::string eventId;

protected:
    void Keep(Callback successCallback, Callback failCallback);
    // Keeps the showing, then fails it through OnHandleAdFail.
    void FailAtOnce(Callback successCallback, Callback failCallback, std::string id);
    static void Toast(const std::string& text);
};
