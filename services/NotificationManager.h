#pragma once
// NotificationManager: the reminders shown while the player is away.
// - On focus loss or quit it schedules the reminders of this absence once; on regaining focus it cancels them all.
// - A reminder whose delay is below one second (a 09:00 or 17:00 already passed today, no scratch-card
//   countdown) is not scheduled.
// - Without a notification service nothing is scheduled (logged once).
#include "core/SingletonMoonBehaviour.h"
#include "engine/platform/Notifications.h"

#include <string>

class NotificationManager : public SingletonMoonBehaviour<NotificationManager> {
public:
    // The running game's reminders.
    NotificationManager();
    explicit NotificationManager(engine::LocalNotifications* notifications);

    void NotificationPush(const std::string& message, long long seconds);
    void NotificationPush_hour(const std::string& message, int hour);
    void Push();
    void ClearNotification();

protected:
    void Awake() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

private:
    engine::LocalNotifications* notifications = nullptr;
    bool isPush = false;
    int nextId = 1;
};
