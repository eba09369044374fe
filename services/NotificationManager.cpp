/*
 * Turns the player's absence into a batch of local notifications. Losing focus and quitting both
 * lead to Push, which queues its messages through NotificationPush, two of them by way of
 * NotificationPush_hour. Regaining focus leads to ClearNotification. The two sides share isPush
 * and nextId: Push sets the flag and uses up ids, ClearNotification resets both.
 */
#include "services/NotificationManager.h"

#include "core/GameContext.h"
#include "core/GlobalData.h"
#include "core/LanguageManager.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"

namespace {

constexpr const char* kTitle = "KELMAR模拟器";
constexpr const char* kChannelId = "channel_id";
constexpr long long kDaySeconds = 86400;

constexpr const char* message_1 = "开工了！不要忘记签到打卡哦！";
constexpr const char* message_2 = "老板，下班前再来公司看一眼吧！";
constexpr const char* message_3 = "老板，离线收益已达上限，快回来领取吧！";
constexpr const char* message_4 = "老板已经一天没回来了，员工们都在摸鱼，生产力大幅下降！";
constexpr const char* message_5 = "老板已经两天没回来了，顾客越来越少了，快回来看看吧！";
constexpr const char* message_6 = "老板已经三天没回来了，员工们都罢工了，快回来看看吧！";
constexpr const char* message_7 = "刮刮乐已到货，快来试试手气！";

} // namespace

NotificationManager::NotificationManager() : NotificationManager(GameContext::Notifications()) {}

NotificationManager::NotificationManager(engine::LocalNotifications* notifications) : notifications(notifications) {}

void NotificationManager::Awake() {
    if (!notifications) {
        engine::Log::Warn("NotificationManager: no notification service, reminders are not scheduled");
        return;
    }
    notifications->RegisterChannel({kChannelId, "Default Channel", "Generic notifications", 4});
}

void NotificationManager::NotificationPush(const std::string& message, long long seconds) {
    // Delays of zero or less end here, so callers may pass a moment that is already past.
    if (seconds < 1 || !notifications) return;
    const engine::LocalDateTime fireTime = GetWorld().Clock().Now().AddSeconds(seconds);
    notifications->Schedule({nextId++, kTitle, LanguageManager::GetLanguageString(message), fireTime.Format()});
}

void NotificationManager::NotificationPush_hour(const std::string& message, int hour) {
    const engine::LocalDateTime now = GetWorld().Clock().Now();
    // The hour is taken on today's date: at 08:00, hour 9 gives 3600 seconds; at 10:00 it gives
    // -3600, which NotificationPush drops.
    const engine::LocalDateTime at{now.year, now.month, now.day, hour, 0, 0};
    NotificationPush(message, engine::LocalDateTime::SecondsBetween(now, at));
}

void NotificationManager::Push() {
    // A quit that follows a focus loss would otherwise schedule the whole batch twice.
    if (isPush) return;
    isPush = true;
    NotificationPush_hour(message_1, 9);
    NotificationPush_hour(message_2, 17);
    // The setting counts minutes, so 120 becomes a delay of 7200 seconds.
    NotificationPush(message_3, GlobalData::OfflineProfitTime() * 60LL);
    NotificationPush(message_4, kDaySeconds);
    NotificationPush(message_5, 2 * kDaySeconds);
    NotificationPush(message_6, 3 * kDaySeconds);
    if (GlobalData::GuagualeCountdown() > 0) NotificationPush(message_7, GlobalData::GuagualeCountdown());
}

void NotificationManager::ClearNotification() {
    isPush = false;
    nextId = 1;
    if (notifications) notifications->CancelAll();
}

void NotificationManager::OnApplicationFocus(bool hasFocus) {
    if (hasFocus)
        ClearNotification();
    else
        Push();
}

void NotificationManager::OnApplicationQuit() {
    Push();
}
