#pragma once
// Local notifications: reminders the system shows while the game is away.
// - One channel, registered once; every notification goes out on it.
// - Scheduling an id that is already scheduled replaces it; CancelAll removes every one.
// - Fire times are local wall-clock texts in the one fixed form "yyyy/MM/dd HH:mm:ss"; any other text is refused
//   with a log line.
// - FileNotifications (the desktop) keeps the channel and the schedule in "notifications.json" in its data
//   directory, rewritten whole through a temporary file and a rename, so a crash leaves the old file or the new
//   one, never half of one. It is read as game files are (FileText): a file that is damaged, not a regular file or
//   past the bound is moved aside with a log line and the schedule starts empty. A file that cannot be written
//   is logged once, until a write succeeds again; the schedule is kept in memory.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;

    bool operator==(const NotificationChannel&) const = default;
};

struct LocalNotification {
    int id = 0;
    std::string title;
    std::string text;
    std::string fireTime; // "yyyy/MM/dd HH:mm:ss", local time

    bool operator==(const LocalNotification&) const = default;
};

bool IsFireTimeText(const std::string& text);

class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // False (and nothing scheduled) when the fire time is not in the fixed form.
    virtual bool Schedule(const LocalNotification& notification) = 0;
    virtual void CancelAll() = 0;

    virtual std::optional<NotificationChannel> Channel() const = 0;
    // In the order they were first scheduled.
    virtual std::vector<LocalNotification> Scheduled() const = 0;
};

class FileNotifications : public LocalNotifications {
public:
    explicit FileNotifications(std::filesystem::path dataDirectory);

    void RegisterChannel(const NotificationChannel& channel) override;
    bool Schedule(const LocalNotification& notification) override;
    void CancelAll() override;

    std::optional<NotificationChannel> Channel() const override;
    std::vector<LocalNotification> Scheduled() const override;

    const std::filesystem::path& File() const;

private:
    void Load();
    // The file cannot be used: moved aside, with a line saying why, and nothing scheduled.
    void StartAfresh(const std::string& problem);
    void Save() const;

    std::filesystem::path file;
    std::optional<NotificationChannel> channel;
    std::vector<LocalNotification> scheduled;
    mutable bool saveFailing = false;
};

} // namespace engine
