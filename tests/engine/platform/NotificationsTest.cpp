#include "engine/platform/Notifications.h"

#include "engine/platform/Log.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using engine::FileNotifications;
using engine::LocalNotification;
using engine::NotificationChannel;

namespace {

const NotificationChannel kChannel{"channel_id", "Default Channel", "Generic notifications", 4};

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class FileNotificationsTest : public ::testing::Test {
protected:
    testing_support::TempFolder directory;
    std::filesystem::path DataDirectory() const { return directory.Path() / "data"; }
};

} // namespace

TEST_F(FileNotificationsTest, TheScheduleSurvivesARestart) {
    const LocalNotification first{1, "KELMAR模拟器", "开工了！不要忘记签到打卡哦！", "2024/03/05 09:00:00"};
    const LocalNotification second{4, "KELMAR模拟器", "老板已经一天没回来了", "2024/03/06 08:00:00"};
    {
        FileNotifications notifications(DataDirectory());
        notifications.RegisterChannel(kChannel);
        EXPECT_TRUE(notifications.Schedule(first));
        EXPECT_TRUE(notifications.Schedule(second));
    }
    FileNotifications reopened(DataDirectory());
    EXPECT_EQ(reopened.Channel(), kChannel);
    EXPECT_EQ(reopened.Scheduled(), (std::vector<LocalNotification>{first, second}));
}

TEST_F(FileNotificationsTest, SchedulingAnIdAgainReplacesItInPlace) {
    FileNotifications notifications(DataDirectory());
    notifications.Schedule({1, "t", "a", "2024/03/05 09:00:00"});
    notifications.Schedule({2, "t", "b", "2024/03/05 17:00:00"});
    notifications.Schedule({1, "t", "c", "2024/03/06 09:00:00"});
    auto scheduled = FileNotifications(DataDirectory()).Scheduled();
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_EQ(scheduled[0].text, "c");
    EXPECT_EQ(scheduled[1].text, "b");
}

TEST_F(FileNotificationsTest, CancelAllEmptiesTheFileAndKeepsTheChannel) {
    {
        FileNotifications notifications(DataDirectory());
        notifications.RegisterChannel(kChannel);
        notifications.Schedule({1, "t", "a", "2024/03/05 09:00:00"});
        notifications.CancelAll();
        EXPECT_TRUE(notifications.Scheduled().empty());
    }
    FileNotifications reopened(DataDirectory());
    EXPECT_TRUE(reopened.Scheduled().empty());
    EXPECT_EQ(reopened.Channel(), kChannel);
}

TEST_F(FileNotificationsTest, FireTimesOutsideTheFixedFormAreRefused) {
    FileNotifications notifications(DataDirectory());
    engine::LogCapture log;
    for (const std::string fireTime : {"", "2024-03-05 09:00:00", "2024/3/5 9:00:00", "2024/03/05 09:00",
                                       "2024/03/05 09:00:0x", "05/03/2024 09:00:00"}) {
        log.Clear();
        EXPECT_FALSE(notifications.Schedule({1, "t", "a", fireTime})) << fireTime;
        EXPECT_TRUE(log.Contains("not scheduled")) << fireTime;
    }
    EXPECT_TRUE(notifications.Scheduled().empty());
}

TEST_F(FileNotificationsTest, ADamagedFileIsMovedAsideAndTheScheduleStartsEmpty) {
    std::filesystem::create_directories(DataDirectory());
    const std::string damaged = R"({"notifications": [{"id": "one"}]})";
    std::ofstream(DataDirectory() / "notifications.json") << damaged;
    engine::LogCapture log;
    FileNotifications notifications(DataDirectory());
    EXPECT_TRUE(notifications.Scheduled().empty());
    EXPECT_FALSE(notifications.Channel());
    EXPECT_TRUE(log.Contains("is damaged"));
    EXPECT_EQ(ReadAll(DataDirectory() / "notifications.json.bad"), damaged);
}

TEST_F(FileNotificationsTest, AFailedRewriteLeavesThePreviousFileWhole) {
    FileNotifications notifications(DataDirectory());
    notifications.Schedule({1, "t", "kept", "2024/03/05 09:00:00"});
    auto before = ReadAll(notifications.File());
    std::filesystem::create_directories(DataDirectory() / "notifications.json.tmp"); // the temporary cannot be made
    engine::LogCapture log;
    notifications.Schedule({2, "t", "lost", "2024/03/05 17:00:00"});
    EXPECT_TRUE(log.Contains("could not write notification file"));
    EXPECT_EQ(ReadAll(notifications.File()), before);
}

TEST_F(FileNotificationsTest, AnInvalidByteInATextDoesNotCostTheFile) {
    {
        FileNotifications notifications(DataDirectory());
        notifications.Schedule({1, "t", "bad \xff byte", "2024/03/05 09:00:00"});
        notifications.Schedule({2, "t", "fine", "2024/03/05 17:00:00"});
    }
    auto scheduled = FileNotifications(DataDirectory()).Scheduled();
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_EQ(scheduled[1].text, "fine");
}

TEST_F(FileNotificationsTest, AnUnwritableFileIsLoggedOnceUntilAWriteSucceedsAgain) {
    std::ofstream(directory / "plain") << "a file where the data folder should be";
    engine::LogCapture log;
    FileNotifications notifications(directory / "plain" / "data");
    notifications.RegisterChannel(kChannel);
    for (int id = 1; id <= 5; ++id)
        notifications.Schedule({id, "t", "reminder", "2024/03/05 09:00:00"});
    notifications.CancelAll();
    EXPECT_EQ(log.Problems().size(), 1u);
    EXPECT_TRUE(log.Contains("could not write notification file"));
    EXPECT_EQ(notifications.Scheduled().size(), 0u);

    std::filesystem::remove(directory / "plain");
    log.Clear();
    notifications.Schedule({7, "t", "kept", "2024/03/05 09:00:00"});
    EXPECT_TRUE(log.Problems().empty());
    EXPECT_NE(ReadAll(notifications.File()).find("kept"), std::string::npos);
    std::filesystem::remove_all(directory / "plain");
    std::ofstream(directory / "plain") << "in the way again";
    notifications.CancelAll();
    EXPECT_EQ(log.Problems().size(), 1u);
}
