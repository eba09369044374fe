#pragma once
// ShareAgentTencent: the agent of a second share service. No host offers it, so a share keeps its callbacks, says
// so in the log and fails at once rather than leave the caller waiting.
#include "services/ShareAgentBase.h"

class ShareAgentTencent : public ShareAgentBase {
public:
    void Share(Callback successCallback, Callback failCallback) override;
};
