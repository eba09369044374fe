/*
 * Passes event names to the host bridge; without a host it only logs. Track finds the running
 * manager, TrackEvent settles the final name and the host sends it, once Awake has started the
 * service.
 */
#include "services/AnalyticsManager.h"

#include "core/GameContext.h"
#include "core/GeneralUtils.h"
#include "core/GlobalData.h"
#include "engine/platform/Log.h"

#include <utility>

AnalyticsManager::AnalyticsManager()
    : AnalyticsManager(GameContext::Host(), GameContext::GetSettings().GetString("analytics.key")) {}

AnalyticsManager::AnalyticsManager(engine::HostBridge* host, std::string appKey)
    : host(host), appKey(std::move(appKey)) {}

void AnalyticsManager::Awake() {
    if (!host) {
        engine::Log::Warn("AnalyticsManager: no host bridge, events are not sent");
        return;
    }
    engine::Log::Info("AnalyticsManager: set-up begins");
    host->StartAnalytics(appKey, GeneralUtils::GetChannelString());
    engine::Log::Info("AnalyticsManager: set-up done");
    host->SetAnalyticsProfile("User" + host->DeviceId());
}

void AnalyticsManager::OnDestroy() {
    if (host) host->EndAnalyticsSession();
}

// The new-user test is made afresh for each event, so one id can change its name during a session:
// "login" goes out as "login_new" and later as "login".
std::string AnalyticsManager::EventName(std::string_view eventId) {
    std::string name(eventId);
    if (GlobalData::IsNewUser()) name += "_new";
    return name;
}

void AnalyticsManager::TrackEvent(std::string_view eventId, std::string_view /*data*/) {
    // Built before the host test so that the debug line shows the name that would have been sent.
    const std::string name = EventName(eventId);
    if (!host) {
        engine::Log::Debug("AnalyticsManager: event {} not sent (no host bridge)", name);
        return;
    }
    host->TrackEvent(name);
}

void AnalyticsManager::Track(std::string_view eventId) {
    if (AnalyticsManager* analytics = Instance()) {
        analytics->TrackEvent(eventId);
        return;
    }
    engine::Log::Debug("AnalyticsManager: event {} not sent (no analytics manager)", eventId);
}
