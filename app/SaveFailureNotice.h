#pragma once
// SaveFailureNotice: tells the player on the main screen, as a toast, that the game cannot save, while the save
// lags behind the game: when it starts failing, then every half minute, and once when it is written again.
// - Waits for the main screen's toasts: a failure while none are on screen is shown once they are.
#include "engine/store/SqlitePrefsStore.h"

class SaveFailureNotice {
public:
    explicit SaveFailureNotice(const engine::SqlitePrefsStore& store) : store(store) {}

    // Called every frame with the frame's real seconds.
    void Tick(double unscaledSeconds);

private:
    const engine::SqlitePrefsStore& store;
    bool shownFailing = false;
    double sinceShown = 0;
};
