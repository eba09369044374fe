#pragma once
// FlyMsgManager: the toasts of the main screen.
// - This form draws nothing yet: each toast is logged and kept in order with its delay, so callers can be checked.
// - Lines for the scrolling message bar go out translated on play_move_msg, except while the scratch-card page is
//   shown, when they are dropped.
#include "core/SingletonMoonBehaviour.h"

#include <string>
#include <vector>

class FlyMsgManager : public SingletonMoonBehaviour<FlyMsgManager> {
public:
    struct Toast {
        std::string msg;
        float delay;
    };

    // Shows an already translated text after `delay` seconds; it may carry "|coin#" or "|diamond#" and an amount.
    void OnReceiveFlyText(const std::string& msg, float delay);

    void PlayMoveMsg(const std::string& msg);

    const std::vector<Toast>& Shown() const { return shown; }

private:
    std::vector<Toast> shown;
};
