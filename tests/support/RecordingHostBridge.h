#pragma once
// RecordingHostBridge: a host bridge that answers nothing and keeps the advert loads asked of it.
#include "engine/platform/HostBridge.h"

#include <string>
#include <vector>

class RecordingHostBridge : public engine::HostBridge {
public:
    std::vector<std::string> adLoads; // unit ids, in order

    void LoadAd(const std::string& unitId) override { adLoads.push_back(unitId); }
    void ShowRewardVideoAd() override {}
    void InitFcm(const engine::FcmParams&, engine::FcmHandler) override {}
    bool ExitFcm() override { return false; }
    void SetSharePrivacyConsent(bool) override {}
    void ShowShareMenu(const engine::ShareCard&, engine::ShareHandler) override {}
    void StartAnalytics(const std::string&, const std::string&) override {}
    std::string DeviceId() const override { return "test"; }
    void SetAnalyticsProfile(const std::string&) override {}
    void TrackEvent(const std::string&) override {}
    void EndAnalyticsSession() override {}
};
