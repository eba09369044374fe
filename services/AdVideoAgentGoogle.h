#pragma once
// AdVideoAgentGoogle: the agent of an advertising network this game does not reach: it keeps the showing's
// callbacks and placement id, then fails it at once, so a waiting page is answered.
#include "services/AdVideoAgentBase.h"

class AdVideoAgentGoogle : public AdVideoAgentBase {
public:
    void ViewVideo(Callback successCallback, Callback failCallback, std::string eventId) override;
};
