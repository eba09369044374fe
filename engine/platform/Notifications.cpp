/*
 * Keeps one channel and a list of notifications in memory and mirrors both to a JSON file. The
 * constructor loads the file once; after that memory leads, and every change writes the whole
 * state out again. Reading goes through the FromJson helpers, whose exceptions Load turns into a
 * fresh start, while writing goes through the ToJson helpers and an atomic replace. The key names
 * in both sets of helpers must stay the same, or saved files no longer load.
 */
#include "engine/platform/Notifications.h"

#include "engine/platform/FileText.h"
#include "engine/platform/Log.h"
#include "engine/platform/LogText.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

using nlohmann::json;

constexpr const char* kFileName = "notifications.json";
// A parse error names where it stopped and what it read there; that much of it is worth a log line.
constexpr std::size_t kJsonErrorLimit = 200;

json ToJson(const NotificationChannel& channel) {
    return {{"id", channel.id},
            {"name", channel.name},
            {"description", channel.description},
            {"importance", channel.importance}};
}

json ToJson(const LocalNotification& notification) {
    return {{"id", notification.id},
            {"title", notification.title},
            {"text", notification.text},
            {"fireTime", notification.fireTime}};
}

// at() throws on a missing key and get() on a wrong type. Both are json::exception, which Load
// catches, so one bad field makes the whole file count as damaged.
NotificationChannel ChannelFromJson(const json& value) {
    return {value.at("id").get<std::string>(), value.at("name").get<std::string>(),
            value.at("description").get<std::string>(), value.at("importance").get<int>()};
}

LocalNotification NotificationFromJson(const json& value) {
    return {value.at("id").get<int>(), value.at("title").get<std::string>(), value.at("text").get<std::string>(),
            value.at("fireTime").get<std::string>()};
}

// Writes a temporary file whole, then renames it over the old one.
std::optional<std::string> WriteAtomically(const std::filesystem::path& path, const std::string& content) {
    auto temporary = path;
    // Appended to the full name, giving notifications.json.tmp in the same directory, so the
    // rename does not have to cross file systems.
    temporary += ".tmp";
    if (auto problem = WriteFileText(temporary, content, FileWrite::Whole)) return temporary.string() + " " + *problem;
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (!error) return std::nullopt;
    // Taken now because the remove below reuses the error variable and would overwrite the reason.
    const std::string why = error.message();
    std::filesystem::remove(temporary, error);
    return fmt::format("{} cannot take its place ({})", temporary.string(), why);
}

} // namespace

// Checks the shape only, not the ranges. "2024/01/05 09:30:00" passes, "2024/1/5 9:30:00" fails on
// its length, and a month of 13 still passes.
bool IsFireTimeText(const std::string& text) {
    static constexpr std::string_view kShape = "dddd/dd/dd dd:dd:dd";
    if (text.size() != kShape.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The cast matters: isdigit is undefined for the negative values that a plain char can
        // hold for non-ASCII bytes.
        bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
        if (kShape[i] == 'd' ? !digit : text[i] != kShape[i]) return false;
    }
    return true;
}

FileNotifications::FileNotifications(std::filesystem::path dataDirectory) : file(std::move(dataDirectory) / kFileName) {
    Load();
}

void FileNotifications::RegisterChannel(const NotificationChannel& newChannel) {
    channel = newChannel;
    Save();
}

bool FileNotifications::Schedule(const LocalNotification& notification) {
    // Tested before anything changes, so a refused notification leaves an earlier one with the
    // same id in place and the file untouched.
    if (!IsFireTimeText(notification.fireTime)) {
        Log::Warn("notification {} not scheduled: fire time {:?} is not \"yyyy/MM/dd HH:mm:ss\"", notification.id,
                  notification.fireTime);
        return false;
    }
    // An id that is already there is overwritten where it stands, so it keeps its place in the
    // order and ids stay unique among those scheduled here.
    auto same = std::find_if(scheduled.begin(), scheduled.end(),
                             [&](const LocalNotification& existing) { return existing.id == notification.id; });
    if (same != scheduled.end())
        *same = notification;
    else
        scheduled.push_back(notification);
    Save();
    return true;
}

void FileNotifications::CancelAll() {
    scheduled.clear();
    Save();
}

std::optional<NotificationChannel> FileNotifications::Channel() const {
    return channel;
}

std::vector<LocalNotification> FileNotifications::Scheduled() const {
    return scheduled;
}

const std::filesystem::path& FileNotifications::File() const {
    return file;
}

void FileNotifications::Load() {
    std::string text;
    if (const auto problem = ReadFileText(file, kMaxGameFileBytes, text)) {
        // A missing file is the normal first run: no warning, nothing to move, and both members
        // stay empty.
        if (*problem != kFileMissing) StartAfresh(*problem);
        return;
    }
    try {
        auto root = json::parse(text);
        // Filled apart from the member and moved in last, so an entry that throws halfway leaves
        // no partial schedule behind.
        std::vector<LocalNotification> loaded;
        for (const auto& entry : root.at("notifications"))
            loaded.push_back(NotificationFromJson(entry));
        if (root.contains("channel") && !root["channel"].is_null()) channel = ChannelFromJson(root["channel"]);
        scheduled = std::move(loaded);
    } catch (const json::exception& error) {
        StartAfresh(fmt::format("is damaged ({})", LogText(error.what(), kJsonErrorLimit)));
    }
}

void FileNotifications::StartAfresh(const std::string& problem) {
    auto aside = file;
    aside += ".bad";
    std::error_code ignored;
    // A failed rename does not stop the start: the next successful Save replaces the old file
    // anyway.
    std::filesystem::rename(file, aside, ignored);
    Log::Warn("notification file {} {}; moved to {}, starting with none scheduled", file.string(), problem,
              aside.string());
    // Only the channel needs a reset. Load, the one caller, runs from the constructor and fills
    // the schedule as its last step, so the schedule is still empty here.
    channel.reset();
}

void FileNotifications::Save() const {
    json list = json::array();
    for (const auto& notification : scheduled)
        list.push_back(ToJson(notification));
    // A channel not yet registered is written as null, which Load reads back as none.
    json root = {{"channel", channel ? ToJson(*channel) : json(nullptr)}, {"notifications", list}};
    // Texts come from the game's tables; a stray invalid byte is replaced rather than losing the whole file.
    auto content = root.dump(2, ' ', false, json::error_handler_t::replace);
    const auto problem = WriteAtomically(file, content);
    // Said once while the file keeps refusing, not at every reminder.
    if (problem && !saveFailing) Log::Error("could not write notification file {}: {}", file.string(), *problem);
    // Cleared by a successful write, so the next failure is logged again. It is mutable because
    // Save is const.
    saveFailing = problem.has_value();
}

} // namespace engine
