/*
 * Compares the store's state each tick with what the player was last told, and shows a toast when
 * they differ.
 */
#include "app/SaveFailureNotice.h"

#include "ui/pages/FlyMsgManager.h"

namespace {

constexpr double kRepeatSeconds = 30;

bool Toast(const char* text) {
    FlyMsgManager* toasts = FlyMsgManager::Instance();
    if (toasts) toasts->PlayFlyMsg(text, FlyMsgManager::Delay);
    return toasts != nullptr;
}

} // namespace

void SaveFailureNotice::Tick(double unscaledSeconds) {
    sinceShown += unscaledSeconds;
    if (store.InStep()) {
        // The flag clears only once the toast was really shown, so the recovery notice is retried
        // each tick until then.
        if (shownFailing && Toast("存档已恢复，进度已保存")) shownFailing = false;
        return;
    }
    if (shownFailing && sinceShown < kRepeatSeconds) return;
    if (Toast("无法存档，进度暂存内存，请勿退出")) {
        shownFailing = true;
        sinceShown = 0;
    }
}
