/*
 * Share stores the callbacks before failing, so that OnHandleShareFail has the caller's
 * failCallback to run.
 */
#include "services/ShareAgentTencent.h"

#include "engine/platform/Log.h"

#include <utility>

void ShareAgentTencent::Share(Callback successCallback, Callback failCallback) {
    Keep(std::move(successCallback), std::move(failCallback));
    engine::Log::Info("ShareAgentTencent: no host offers this share service; the share fails");
    OnHandleShareFail();
}
