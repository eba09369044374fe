#pragma once
// RecordingHostBridge: a host bridge that answers nothing by itself and keeps what was asked of it; a test
// answers through Send (delivered at the next drain of the main-thread queue) or the kept share handler.
#include "engine/platform/HostBridge.h"
#include "engine/platform/MainThreadQueue.h"

#include <string>
#include <vector>

class RecordingHostBridge : public engine::HostBridge {
public:
    std::vector<std::string> adLoads; // unit ids, in order
    int adShows = 0;
    std::vector<std::string> events; // analytics events, in order
    std::vector<std::string> opened; // web pages, in order
    std::vector<engine::ShareCard> shares;
    engine::ShareHandler shareAnswer;
    std::string analyticsKey;
    std::string profile;
    bool privacyConsent = false;
    bool sessionEnded = false;

    void Send(std::string message, std::string argument = {}) {
        PostMessage(engine::MainThreadQueue::Instance(), std::move(message), std::move(argument));
    }

    void LoadAd(const std::string& unitId) override { adLoads.push_back(unitId); }
    void ShowRewardVideoAd() override { ++adShows; }
    void InitFcm(const engine::FcmParams&, engine::FcmHandler) override {}
    bool ExitFcm() override { return false; }
    void SetSharePrivacyConsent(bool granted) override { privacyConsent = granted; }
    void ShowShareMenu(const engine::ShareCard& card, engine::ShareHandler onResult) override {
        shares.push_back(card);
        shareAnswer = std::move(onResult);
    }
    void StartAnalytics(const std::string& appKey, const std::string&) override { analyticsKey = appKey; }
    std::string DeviceId() const override { return "test"; }
    void SetAnalyticsProfile(const std::string& name) override { profile = name; }
    void TrackEvent(const std::string& eventId) override { events.push_back(eventId); }
    void EndAnalyticsSession() override { sessionEnded = true; }
    bool OpenUrl(const std::string& url) override { return opened.push_back(url), true; }
};
