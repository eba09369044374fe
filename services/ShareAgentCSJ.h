#pragma once
// ShareAgentCSJ: shares the game's link card to WeChat through the host's share service.
// - Init reports the share.privacyConsent setting (default granted) to the service.
// - Share keeps the callbacks and shows the service's platform list (WeChat alone) with a card built anew.
// - A result: success pays, fail and cancel fail, begin and upload change nothing. Results of an agent that is
//   gone are dropped. Only the state and platform of a result are logged, never its contents.
#include "engine/platform/HostBridge.h"
#include "services/ShareAgentBase.h"

#include <memory>
#include <string>

struct ShareCardTexts {
    std::string landingUrl; // the store.pageUrl setting
    std::string imageHost;  // the share.imageHost setting
};

class ShareAgentCSJ final : public ShareAgentBase {
public:
    static constexpr int PlatformWeChat = 22;
    static constexpr int CardX = 100;
    static constexpr int CardY = 100;

    ShareAgentCSJ(engine::HostBridge& host, ShareCardTexts texts, bool privacyConsent);

    void Init() override;
    void Share(Callback successCallback, Callback failCallback) override;
    void OnShareResultHandler(const engine::ShareResult& result);
    engine::ShareCard BuildCard() const;

private:
    engine::HostBridge& host;
    ShareCardTexts texts;
    bool privacyConsent;
    std::shared_ptr<int> alive = std::make_shared<int>(0);
};
