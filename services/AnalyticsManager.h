#pragma once
// AnalyticsManager: named events, without parameters, sent to the analytics service through the host bridge.
// - At creation it starts the service with the analytics.key setting and the channel, and names the player
//   "User" + the device id; the session ends when the manager goes.
// - On the player's first day every event goes out with "_new" appended.
// - Track sends through the scene's manager; with none (or no host) the event is only logged at debug level.
// - The key is a secret: it is handed to the host and never logged.
#include "core/SingletonMoonBehaviour.h"
#include "engine/platform/HostBridge.h"

#include <string>
#include <string_view>

class AnalyticsManager : public SingletonMoonBehaviour<AnalyticsManager> {
public:
    // The running game's host bridge and its analytics settings.
    AnalyticsManager();
    AnalyticsManager(engine::HostBridge* host, std::string appKey);

    // `data` is passed along for the service's sake; the game sends none.
    void TrackEvent(std::string_view eventId, std::string_view data = {});
    static void Track(std::string_view eventId);
    // The name the event goes out under today.
    static std::string EventName(std::string_view eventId);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::HostBridge* host = nullptr;
    std::string appKey;
};
