#pragma once
// AdVideoAgentTencent: the agent of a second advertising network. No host offers it, so it keeps the showing's
// callbacks and placement id, says so in the log and fails the showing at once rather than leave it waiting.
#include "services/AdVideoAgentBase.h"

class AdVideoAgentTencent : public AdVideoAgentBase {
public:
    void ViewVideo(Callback successCallback, Callback failCallback, std::string eventId) override;
};
