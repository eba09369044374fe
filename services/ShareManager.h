#pragma once
// ShareManager: the game's one share (the secretary page grants its boost for it as for an advert).
// - At creation the agent is made: the share service's with a host bridge, the refusing base without one.
// - Share forwards to the agent and always sends "Share_click".
#include "core/SingletonMoonBehaviour.h"
#include "engine/platform/HostBridge.h"
#include "services/ShareAgentBase.h"
#include "services/ShareAgentCSJ.h"

#include <memory>

class ShareManager : public SingletonMoonBehaviour<ShareManager> {
public:
    // The running game's host bridge and its share settings.
    ShareManager();
    ShareManager(engine::HostBridge* host, ShareCardTexts texts, bool privacyConsent);

    void Init();
    void Share(ShareAgentBase::Callback successCallback, ShareAgentBase::Callback failCallback);
    ShareAgentBase* Adapter() const { return shareAdapter.get(); }

protected:
    void Awake() override;

private:
    engine::HostBridge* host = nullptr;
    ShareCardTexts texts;
    bool privacyConsent = true;
    std::unique_ptr<ShareAgentBase> shareAdapter;
};
