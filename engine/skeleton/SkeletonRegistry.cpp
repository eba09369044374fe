#include "engine/skeleton/SkeletonRegistry.h"

#include "engine/platform/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

namespace engine {

namespace {

using nlohmann::json;

std::string Text(const json& row, const char* key) {
    auto found = row.find(key);
    return found != row.end() && found->is_string() ? found->get<std::string>() : std::string();
}

double Number(const json& row, const char* key, double fallback) {
    auto found = row.find(key);
    return found != row.end() && found->is_number() ? found->get<double>() : fallback;
}

const json& Rows(const json& row, const char* key) {
    static const json none = json::array();
    auto found = row.find(key);
    return found != row.end() && found->is_array() ? *found : none;
}

// Reads each row that has a name; the others are logged with their place and skipped.
template <typename T, typename Read>
std::vector<T> ReadNamedRows(const json& parent, const char* key, const std::string& where, Read read) {
    std::vector<T> items;
    const json& rows = Rows(parent, key);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const json& row = rows[i];
        if (!row.is_object() || Text(row, "name").empty()) {
            Log::Warn("skeleton {}: {}[{}] has no name, skipped", where, key, i);
            continue;
        }
        items.push_back(read(row));
    }
    return items;
}

AnimationData ReadAnimation(const json& row, const std::string& where) {
    AnimationData animation;
    animation.name = Text(row, "name");
    const std::string here = where + " animation \"" + animation.name + "\"";
    animation.duration = Number(row, "duration", 0.0);
    if (animation.duration < 0.0) {
        Log::Warn("skeleton {}: negative duration read as 0", here);
        animation.duration = 0.0;
    }
    animation.playTimes = std::max(0, static_cast<int>(Number(row, "playTimes", 1)));
    animation.events = ReadNamedRows<FrameEventData>(row, "events", here, [&](const json& event) {
        return FrameEventData{Text(event, "name"), std::clamp(Number(event, "time", 0.0), 0.0, animation.duration)};
    });
    std::stable_sort(animation.events.begin(), animation.events.end(),
                     [](const FrameEventData& a, const FrameEventData& b) { return a.time < b.time; });
    return animation;
}

SlotData ReadSlot(const json& row) {
    SlotData slot;
    slot.name = Text(row, "name");
    for (const json& display : Rows(row, "displays"))
        if (display.is_string()) slot.displays.push_back(display.get<std::string>());
    return slot;
}

ArmatureData ReadArmature(const json& row, const std::string& where) {
    ArmatureData armature;
    armature.name = Text(row, "name");
    const std::string here = where + " armature \"" + armature.name + "\"";
    armature.defaultAnimation = Text(row, "defaultAnimation");
    armature.animations = ReadNamedRows<AnimationData>(
        row, "animations", here, [&here](const json& animation) { return ReadAnimation(animation, here); });
    armature.slots = ReadNamedRows<SlotData>(row, "slots", here, ReadSlot);
    return armature;
}

} // namespace

bool SkeletonRegistry::LoadText(std::string_view text, const std::string& origin) {
    const json document = json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        Log::Error("skeleton {}: not a JSON object, skipped", origin);
        return false;
    }
    SkeletonData data;
    data.name = Text(document, "name");
    if (data.name.empty()) {
        Log::Error("skeleton {}: no data set name, skipped", origin);
        return false;
    }
    const std::string where = origin + " \"" + data.name + "\"";
    data.armatures = ReadNamedRows<ArmatureData>(document, "armatures", where,
                                                 [&where](const json& row) { return ReadArmature(row, where); });
    Add(std::move(data));
    return true;
}

bool SkeletonRegistry::LoadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("skeleton {}: cannot be read", file.string());
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return LoadText(text.str(), file.string());
}

int SkeletonRegistry::LoadDirectory(const std::filesystem::path& folder) {
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    if (error) Log::Error("skeleton folder {}: {}", folder.string(), error.message());
    std::sort(files.begin(), files.end());
    int loaded = 0;
    for (const auto& file : files)
        loaded += LoadFile(file) ? 1 : 0;
    return loaded;
}

void SkeletonRegistry::Add(SkeletonData data) {
    std::string name = data.name;
    sets[std::move(name)] = std::make_shared<const SkeletonData>(std::move(data));
}

std::shared_ptr<const SkeletonData> SkeletonRegistry::Find(const std::string& name) const {
    auto found = sets.find(name);
    return found == sets.end() ? nullptr : found->second;
}

} // namespace engine
