/*
 * Checks which reminders are scheduled when the player leaves and that they are cancelled on
 * return. Losing focus and quitting both count as leaving, and times are worked out from the game
 * clock, which the tests set by hand. Start must run first, as it creates the manager that
 * registers the channel.
 */
#include "services/NotificationManager.h"

#include "core/GlobalData.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct NotificationManagerTest : ::testing::Test {
    testing_support::TempFolder folder;
    engine::FileNotifications notifications{folder.Path()};
    GameFixture game;

    void Start(const engine::LocalDateTime& now) {
        game.StartGame();
        game.world.GetWorld().CreateGameObject("Reminders").AddComponent<NotificationManager>(&notifications);
        game.world.Clock().Set(now);
    }

    // Keeps the order of scheduling, which is not the order of time; the tests pick entries by
    // index.
    std::vector<std::string> FireTimes() const {
        std::vector<std::string> times;
        for (const auto& notification : notifications.Scheduled())
            times.push_back(notification.fireTime);
        return times;
    }
};

TEST_F(NotificationManagerTest, ChannelIsRegisteredWhenTheManagerIsCreated) {
    Start({2024, 3, 15, 8, 0, 0});
    ASSERT_TRUE(notifications.Channel().has_value());
    EXPECT_EQ(notifications.Channel()->id, "channel_id");
    EXPECT_EQ(notifications.Channel()->importance, 4);
}

TEST_F(NotificationManagerTest, LeavingInTheMorningSchedulesTheDaysRemindersAndTheIncomeCap) {
    Start({2024, 3, 15, 8, 0, 0});
    game.world.SetFocus(false);
    // Nine and seventeen o'clock are fixed hours, 11:00 is three hours after leaving, and the last
    // three repeat the leaving time on the following days.
    EXPECT_EQ(FireTimes(),
              (std::vector<std::string>{"2024/03/15 09:00:00", "2024/03/15 17:00:00", "2024/03/15 11:00:00",
                                        "2024/03/16 08:00:00", "2024/03/17 08:00:00", "2024/03/18 08:00:00"}));
    const auto scheduled = notifications.Scheduled();
    EXPECT_EQ(scheduled[0].title, "KELMAR模拟器");
    EXPECT_EQ(scheduled[0].text, "开工了！不要忘记签到打卡哦！");
    EXPECT_EQ(scheduled[2].text, "老板，离线收益已达上限，快回来领取吧！");
}

TEST_F(NotificationManagerTest, PassedHoursAreSkippedAndTheScratchCardsJoinWhenCountingDown) {
    Start({2024, 3, 15, 18, 0, 0});
    GlobalData::SetOfflineProfitTime(60);
    GlobalData::SetGuagualeCountdown(90);
    game.world.GetWorld().Quit();
    // At 18:00 both fixed hours have passed. A profit time of 60 counts minutes and gives 19:00,
    // while a countdown of 90 counts seconds and gives 18:01:30.
    EXPECT_EQ(FireTimes(),
              (std::vector<std::string>{"2024/03/15 19:00:00", "2024/03/16 18:00:00", "2024/03/17 18:00:00",
                                        "2024/03/18 18:00:00", "2024/03/15 18:01:30"}));
    EXPECT_EQ(notifications.Scheduled().back().text, "刮刮乐已到货，快来试试手气！");
}

TEST_F(NotificationManagerTest, OneAbsenceSchedulesOnceAndComingBackCancelsAll) {
    Start({2024, 3, 15, 8, 0, 0});
    game.world.SetFocus(false);
    game.world.Clock().Set({2024, 3, 15, 8, 30, 0});
    // Quitting belongs to the same absence; had it scheduled again, the third entry would read
    // 11:30.
    game.world.GetWorld().Quit();
    EXPECT_EQ(FireTimes().front(), "2024/03/15 09:00:00");
    EXPECT_EQ(FireTimes()[2], "2024/03/15 11:00:00"); // from the first leave, not the quit
    game.world.SetFocus(true);
    EXPECT_TRUE(notifications.Scheduled().empty());
    game.world.SetFocus(false);
    // Coming back ended the absence, so leaving again schedules a full set of six.
    EXPECT_EQ(notifications.Scheduled().size(), 6u);
}

} // namespace
