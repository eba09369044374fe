/*
 * Runs the check through the host and acts on its answer codes. OpenFcm stores the callback and
 * gives the host a listener guarded by alive; each answer then goes to OnFcm, which lets the
 * player in, ends the run or ignores it.
 */
#include "services/FcmAgentHaoyou.h"

#include "core/GameContext.h"
#include "engine/platform/Log.h"
#include "engine/platform/ProgramExit.h"

#include <utility>

namespace {

engine::FcmParams ParamsFromSettings() {
    const engine::Settings& settings = GameContext::GetSettings();
    engine::FcmParams params;
    params.gameId = settings.GetString("fcm.gameId");
    params.defaultPassword = settings.GetString("fcm.password");
    params.contact = settings.GetString("fcm.contact");
    return params;
}

} // namespace

void FcmAgentHaoyou::OpenFcm(std::function<void()> callback) {
    if (!host) {
        engine::Log::Warn("FcmManager: no host bridge; the player is let in without the anti-addiction check");
        if (callback) callback();
        return;
    }
    // Kept before the service starts, so that an answer finds it ready however soon it comes.
    resultCallback = std::move(callback);
    std::weak_ptr<int> owner = alive;
    host->InitFcm(ParamsFromSettings(), [this, owner](int code, const std::string& msg) {
        if (owner.expired()) return;
        OnFcm(code, msg);
    });
}

void FcmAgentHaoyou::OnFcm(int code, const std::string& msg) {
    engine::Log::Info("code = {},msg = {}", code, msg);
    if (code == CodeMayPlay) {
        // The callback is not cleared, since 100 may be answered again; it must bear being run
        // more than once.
        if (resultCallback) resultCallback();
        return;
    }
    if (code != CodeMustStop || !host) return;
    if (!host->ExitFcm()) {
        engine::Log::Info("launchobject 为空");
        return;
    }
    engine::Log::Info("launchobject 不为空");
    // The player must stop: the run ends as a quit does, so the leave times are stamped and the save closed.
    engine::ProgramExit::Quit(0);
}
