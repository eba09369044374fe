#pragma once
// FcmManager: the anti-addiction gate (real-name and play-time check of the store's service).
// - Init starts the adapter once; later calls change nothing. The check itself is asked for by the loading screen.
#include "core/SingletonMoonBehaviour.h"

class FcmManager : public SingletonMoonBehaviour<FcmManager> {
public:
    void Init();
    bool IsStarted() const { return started; }

private:
    bool started = false;
};
