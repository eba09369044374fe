/*
 * Logs each request to show a video, then fails it at once.
 */
#include "services/AdVideoAgentTencent.h"

#include "engine/platform/Log.h"

#include <utility>

void AdVideoAgentTencent::ViewVideo(Callback successCallback, Callback failCallback, std::string id) {
    // Logged first, since the next statement moves id away.
    engine::Log::Info("AdVideoAgentTencent: no host shows this network's adverts; {} fails", id);
    FailAtOnce(std::move(successCallback), std::move(failCallback), std::move(id));
}
