/*
 * Exercises the notification schedule kept in notifications.json, from normal use to files that
 * cannot be read or written. Tests change the schedule through one FileNotifications and often
 * read it back through a second one on the same folder, which proves what reached the disk and not
 * just memory. Others put a folder, pipe or device where the file or its .tmp sibling belongs,
 * then check the log, the surviving bytes and the schedule. The log capture has to exist before
 * the call whose lines are checked.
 */
#include "engine/platform/Notifications.h"

#include "engine/platform/FileText.h"
#include "engine/platform/Log.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <sstream>

using engine::FileNotifications;
using engine::LocalNotification;
using engine::NotificationChannel;

namespace {

const NotificationChannel kChannel{"channel_id", "Default Channel", "Generic notifications", 4};

// Reads the raw bytes without the engine's own reader, so the comparison does not depend on the
// code under test.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class FileNotificationsTest : public ::testing::Test {
protected:
    testing_support::TempFolder directory;
    // The fixture does not create this folder, so a first write has to make it. Tests that place
    // something in it beforehand either create it themselves or schedule once first.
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
    // Id 1 is scheduled a second time after id 2. It takes over its old slot, so the stored order
    // is "c", "b" with two entries, not three.
    notifications.Schedule({1, "t", "c", "2024/03/06 09:00:00"});
    // A new object is built from the folder, so the replacement is checked in the file as well.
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
    // The accepted form is year/month/day hour:minute:second with zero padding, as in 2024/03/05
    // 09:00:00. These miss it by being empty, using dashes, dropping zeros, leaving out the
    // seconds, holding a letter, or putting the day first.
    for (const std::string fireTime : {"", "2024-03-05 09:00:00", "2024/3/5 9:00:00", "2024/03/05 09:00",
                                       "2024/03/05 09:00:0x", "05/03/2024 09:00:00"}) {
        // Clearing makes the check below answer for this fire time and not for an earlier refusal.
        log.Clear();
        EXPECT_FALSE(notifications.Schedule({1, "t", "a", fireTime})) << fireTime;
        EXPECT_TRUE(log.Contains("not scheduled")) << fireTime;
    }
    EXPECT_TRUE(notifications.Scheduled().empty());
}

TEST_F(FileNotificationsTest, ADamagedFileIsMovedAsideAndTheScheduleStartsEmpty) {
    std::filesystem::create_directories(DataDirectory());
    // Valid JSON whose id is a text where a number belongs, so the damage lies in the content and
    // not in the syntax.
    const std::string damaged = R"({"notifications": [{"id": "one"}]})";
    std::ofstream(DataDirectory() / "notifications.json") << damaged;
    engine::LogCapture log;
    FileNotifications notifications(DataDirectory());
    EXPECT_TRUE(notifications.Scheduled().empty());
    EXPECT_FALSE(notifications.Channel());
    EXPECT_TRUE(log.Contains("is damaged"));
    // The original bytes remain under the .bad name, so starting empty does not lose them.
    EXPECT_EQ(ReadAll(DataDirectory() / "notifications.json.bad"), damaged);
}

// Read as a game file is: what is no regular file within the bound is never read, so a pipe cannot hold the start
// up and a device cannot fill memory; it is moved aside, and the next schedule is a file of its own again.
TEST_F(FileNotificationsTest, WhatIsNoFileToReadIsOneLineAndTheScheduleStartsAfresh) {
    using Make = std::function<void(const std::filesystem::path&)>;
    // Returns a maker for the given target, which lets the device cases share one form with the
    // FIFO and folder cases.
    const auto link = [](const char* target) {
        return [target](const auto& file) { std::filesystem::create_symlink(target, file); };
    };
    // One obstacle at the place of the file: how to make it, and the reason expected in the log
    // line.
    struct Case {
        const char* name;
        Make make;
        std::string line;
    };
    const Case cases[] = {
        {"a FIFO", [](const auto& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, "is not a regular file"},
        {"a link to /dev/full", link("/dev/full"), "is not a regular file"},
        {"a link to /dev/zero", link("/dev/zero"), "is not a regular file"},
        {"a folder", [](const auto& file) { std::filesystem::create_directories(file / "inside"); },
         "is not a regular file"},
        {"past the bound",
         [](const auto& file) {
             std::ofstream(file) << "{";
             // Growing the file to one byte past the bound tests the limit exactly without writing
             // that many bytes.
             std::filesystem::resize_file(file, engine::kMaxGameFileBytes + 1);
         },
         "is larger than " + std::to_string(engine::kMaxGameFileBytes) + " bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh folder per case, so a .bad file moved aside by an earlier case cannot get in the
        // way.
        testing_support::TempFolder data;
        const auto file = data / "notifications.json";
        c.make(file);
        engine::LogCapture log;

        FileNotifications notifications(data.Path());

        EXPECT_TRUE(notifications.Scheduled().empty());
        ASSERT_EQ(log.Problems().size(), 1u);
        EXPECT_TRUE(log.Contains("notification file " + file.string() + " " + c.line + "; moved to " + file.string() +
                                 ".bad, starting with none scheduled"));
        EXPECT_TRUE(notifications.Schedule({1, "t", "fresh", "2024/03/05 09:00:00"}));
        // symlink_status does not follow links, so this fails if the new schedule was written
        // through a leftover link instead of becoming a file in its own right.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)));
        EXPECT_EQ(FileNotifications(data.Path()).Scheduled().size(), 1u);
        // Still the one line from the start: neither the schedule nor the reopening added another.
        EXPECT_EQ(log.Problems().size(), 1u);
    }
}

// The temporary is written as the file beside the save is: a pipe in its place refuses the write, never holds it.
TEST_F(FileNotificationsTest, ATemporaryThatIsNoFileIsOneLineAndNoWait) {
    FileNotifications notifications(DataDirectory());
    notifications.Schedule({1, "t", "kept", "2024/03/05 09:00:00"});
    const auto before = ReadAll(notifications.File());
    // The first schedule has already succeeded, so the folder exists and a good file stands beside
    // the blocked temporary.
    ASSERT_EQ(::mkfifo((DataDirectory() / "notifications.json.tmp").c_str(), 0600), 0);
    engine::LogCapture log;
    notifications.Schedule({2, "t", "lost", "2024/03/05 17:00:00"});
    notifications.Schedule({3, "t", "lost", "2024/03/05 18:00:00"});
    // Two schedules fail for the same reason but share one line, since a failure is not logged
    // again until a write succeeds.
    EXPECT_EQ(log.Problems().size(), 1u);
    EXPECT_TRUE(log.Contains("notifications.json.tmp is not a regular file"));
    EXPECT_EQ(ReadAll(notifications.File()), before);
}

TEST_F(FileNotificationsTest, AFailedRewriteLeavesThePreviousFileWhole) {
    FileNotifications notifications(DataDirectory());
    notifications.Schedule({1, "t", "kept", "2024/03/05 09:00:00"});
    auto before = ReadAll(notifications.File());
    // A folder in the temporary's place makes its creation fail. Because new contents go to the
    // temporary first, the previous file is still complete afterwards.
    std::filesystem::create_directories(DataDirectory() / "notifications.json.tmp"); // the temporary cannot be made
    engine::LogCapture log;
    notifications.Schedule({2, "t", "lost", "2024/03/05 17:00:00"});
    EXPECT_TRUE(log.Contains("could not write notification file"));
    EXPECT_EQ(ReadAll(notifications.File()), before);
}

TEST_F(FileNotificationsTest, AnInvalidByteInATextDoesNotCostTheFile) {
    {
        FileNotifications notifications(DataDirectory());
        // The byte 0xff can't occur in UTF-8, so a strict JSON writer would reject this text.
        // Saving has to cope with it, or the whole schedule would be lost.
        notifications.Schedule({1, "t", "bad \xff byte", "2024/03/05 09:00:00"});
        notifications.Schedule({2, "t", "fine", "2024/03/05 17:00:00"});
    }
    auto scheduled = FileNotifications(DataDirectory()).Scheduled();
    ASSERT_EQ(scheduled.size(), 2u);
    // The first text is left unchecked on purpose of comparison: just the count and the valid
    // neighbour are pinned here.
    EXPECT_EQ(scheduled[1].text, "fine");
}

TEST_F(FileNotificationsTest, AnUnwritableFileIsLoggedOnceUntilAWriteSucceedsAgain) {
    // A regular file stands where a parent folder is needed, so the data folder below it cannot be
    // created.
    std::ofstream(directory / "plain") << "a file where the data folder should be";
    engine::LogCapture log;
    FileNotifications notifications(directory / "plain" / "data");
    notifications.RegisterChannel(kChannel);
    for (int id = 1; id <= 5; ++id)
        notifications.Schedule({id, "t", "reminder", "2024/03/05 09:00:00"});
    notifications.CancelAll();
    // Registering, five schedules and the cancel all meet the blocked path, yet one line is logged
    // for the lot.
    EXPECT_EQ(log.Problems().size(), 1u);
    EXPECT_TRUE(log.Contains("could not write notification file"));
    // The cancel takes effect in memory even though the file could not be written.
    EXPECT_EQ(notifications.Scheduled().size(), 0u);

    // With the obstacle gone the folder can be made, so the next schedule is stored and logs
    // nothing.
    std::filesystem::remove(directory / "plain");
    log.Clear();
    notifications.Schedule({7, "t", "kept", "2024/03/05 09:00:00"});
    EXPECT_TRUE(log.Problems().empty());
    EXPECT_NE(ReadAll(notifications.File()).find("kept"), std::string::npos);
    std::filesystem::remove_all(directory / "plain");
    std::ofstream(directory / "plain") << "in the way again";
    notifications.CancelAll();
    // The successful write in between ended the silence, so this new failure is logged once more.
    EXPECT_EQ(log.Problems().size(), 1u);
}
