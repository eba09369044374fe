#include "engine/platform/Notifications.h"

#include "engine/platform/Log.h"

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

using nlohmann::json;

constexpr const char* kFileName = "notifications.json";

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

NotificationChannel ChannelFromJson(const json& value) {
    return {value.at("id").get<std::string>(), value.at("name").get<std::string>(),
            value.at("description").get<std::string>(), value.at("importance").get<int>()};
}

LocalNotification NotificationFromJson(const json& value) {
    return {value.at("id").get<int>(), value.at("title").get<std::string>(), value.at("text").get<std::string>(),
            value.at("fireTime").get<std::string>()};
}

// Writes to a temporary file, syncs it, then renames it over the old one.
bool WriteAtomically(const std::filesystem::path& path, const std::string& content) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    auto temporary = path;
    temporary += ".tmp";
    std::FILE* out = std::fopen(temporary.c_str(), "wb");
    if (!out) return false;
    bool written = std::fwrite(content.data(), 1, content.size(), out) == content.size() && std::fflush(out) == 0 &&
                   ::fsync(::fileno(out)) == 0;
    written = std::fclose(out) == 0 && written;
    if (written) std::filesystem::rename(temporary, path, error);
    if (!written || error) std::filesystem::remove(temporary, error);
    return written && !error;
}

} // namespace

bool IsFireTimeText(const std::string& text) {
    static constexpr std::string_view kShape = "dddd/dd/dd dd:dd:dd";
    if (text.size() != kShape.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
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
    if (!IsFireTimeText(notification.fireTime)) {
        Log::Warn("notification {} not scheduled: fire time {:?} is not \"yyyy/MM/dd HH:mm:ss\"", notification.id,
                  notification.fireTime);
        return false;
    }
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
    std::ifstream in(file, std::ios::binary);
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();
    try {
        auto root = json::parse(text.str());
        std::vector<LocalNotification> loaded;
        for (const auto& entry : root.at("notifications"))
            loaded.push_back(NotificationFromJson(entry));
        if (root.contains("channel") && !root["channel"].is_null()) channel = ChannelFromJson(root["channel"]);
        scheduled = std::move(loaded);
    } catch (const json::exception& error) {
        auto aside = file;
        aside += ".bad";
        std::error_code ignored;
        std::filesystem::rename(file, aside, ignored);
        Log::Warn("notification file {} is damaged ({}); moved to {}, starting with none scheduled", file.string(),
                  error.what(), aside.string());
        channel.reset();
    }
}

void FileNotifications::Save() const {
    json list = json::array();
    for (const auto& notification : scheduled)
        list.push_back(ToJson(notification));
    json root = {{"channel", channel ? ToJson(*channel) : json(nullptr)}, {"notifications", list}};
    // Texts come from the game's tables; a stray invalid byte is replaced rather than losing the whole file.
    auto content = root.dump(2, ' ', false, json::error_handler_t::replace);
    const bool written = WriteAtomically(file, content);
    // Said once while the file keeps refusing, not at every reminder.
    if (!written && !saveFailing) Log::Error("could not write notification file {}", file.string());
    saveFailing = !written;
}

} // namespace engine
