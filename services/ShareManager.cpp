/*
 * Picks one share agent and forwards each share to it; Init does the picking and is called from
 * both Awake and Share, so the agent exists whichever comes first.
 */
#include "services/ShareManager.h"

#include "core/GameContext.h"
#include "engine/platform/Log.h"
#include "services/AnalyticsManager.h"

#include <utility>

namespace {

ShareCardTexts TextsFromSettings() {
    const engine::Settings& settings = GameContext::GetSettings();
    return {settings.GetString("store.pageUrl"), settings.GetString("share.imageHost")};
}

} // namespace

ShareManager::ShareManager()
    : ShareManager(GameContext::Host(), TextsFromSettings(),
                   GameContext::GetSettings().GetBool("share.privacyConsent", true)) {}

ShareManager::ShareManager(engine::HostBridge* host, ShareCardTexts texts, bool privacyConsent)
    : host(host), texts(std::move(texts)), privacyConsent(privacyConsent) {}

void ShareManager::Awake() {
    Init();
}

void ShareManager::Init() {
    // A repeated Init keeps the present agent, along with the callbacks it may still hold for a
    // pending share.
    if (shareAdapter) return;
    if (host) {
        shareAdapter = std::make_unique<ShareAgentCSJ>(*host, texts, privacyConsent);
    } else {
        engine::Log::Warn("ShareManager: no host bridge, every share is refused");
        shareAdapter = std::make_unique<ShareAgentBase>();
    }
    shareAdapter->Init();
}

void ShareManager::Share(ShareAgentBase::Callback successCallback, ShareAgentBase::Callback failCallback) {
    Init();
    shareAdapter->Share(std::move(successCallback), std::move(failCallback));
    // Sent after the agent returns, so with the refusing base "Share_fail" goes out before
    // "Share_click".
    AnalyticsManager::Track("Share_click");
}
