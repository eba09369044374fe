/*
 * Reads skeleton data sets from JSON and keeps them by name, each as a shared, unchanging object.
 * Reading goes from the document down to armatures, then slots, then animations, because timelines
 * are checked against slots that are already read. A faulty row is dropped or given a default
 * while the rest is kept; a document that is no object or has no name yields no set. Find looks
 * among the kept sets first and then reads from the added folders, keeping what it reads.
 */
#include "engine/skeleton/SkeletonRegistry.h"

#include "engine/platform/FileText.h"
#include "engine/platform/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace engine {

namespace {

using nlohmann::json;

// A value of another type counts as missing, so callers test for an empty string to cover both
// cases.
std::string Text(const json& row, const char* key) {
    auto found = row.find(key);
    return found != row.end() && found->is_string() ? found->get<std::string>() : std::string();
}

double Number(const json& row, const char* key, double fallback) {
    auto found = row.find(key);
    return found != row.end() && found->is_number() ? found->get<double>() : fallback;
}

const json& Rows(const json& row, const char* key) {
    // Static because the function returns a reference: the empty array must outlive the call.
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

// Stable, so rows with equal times keep their file order. Two transform keys written at the same
// time thus make a jump from the first to the second.
template <typename T> void SortByTime(std::vector<T>& items) {
    std::stable_sort(items.begin(), items.end(), [](const T& a, const T& b) { return a.time < b.time; });
}

// Each missing field falls back on its own. With a default identity, a row holding only x 5 shifts
// by 5 and leaves scale and alpha at 1.
SlotTransform ReadTransform(const json& row, const SlotTransform& identity) {
    return {Number(row, "x", identity.x),
            Number(row, "y", identity.y),
            Number(row, "rotation", identity.rotation),
            Number(row, "scaleX", identity.scaleX),
            Number(row, "scaleY", identity.scaleY),
            Number(row, "alpha", identity.alpha)};
}

KeyEase ReadEase(const json& row, const std::string& where) {
    // A missing ease, or one that is not a string, reads as empty and becomes smooth without a
    // warning.
    const std::string ease = Text(row, "ease");
    if (ease.empty() || ease == "smooth") return KeyEase::Smooth;
    if (ease == "linear") return KeyEase::Linear;
    if (ease == "step") return KeyEase::Step;
    Log::Warn("skeleton {}: ease \"{}\" is not smooth, linear or step; smooth used", where, ease);
    return KeyEase::Smooth;
}

FrameEventData ReadEvent(const json& row, double duration, const std::string& where) {
    // The clamp needs a duration of at least 0, which ReadAnimation settles beforehand. With
    // duration 2, a time of 5 becomes 2 and a time of -1 becomes 0.
    FrameEventData event{Text(row, "name"), std::clamp(Number(row, "time", 0.0), 0.0, duration)};
    const std::string type = Text(row, "type");
    if (type == "sound")
        event.kind = FrameEventKind::Sound;
    else if (!type.empty() && type != "frame")
        Log::Warn("skeleton {}: event \"{}\" has type \"{}\"; read as a frame event", where, event.name, type);
    return event;
}

// Keys outside the animation are pulled onto its ends; the display of a display key must be the armature's.
TimelineData ReadTimeline(const json& row, const ArmatureData& armature, double duration, const std::string& where) {
    TimelineData timeline;
    timeline.slot = Text(row, "slot");
    const std::string here = where + " timeline \"" + timeline.slot + "\"";
    for (const json& key : Rows(row, "keys")) {
        if (!key.is_object()) continue;
        timeline.keys.push_back(
            {std::clamp(Number(key, "time", 0.0), 0.0, duration), ReadTransform(key, {}), ReadEase(key, here)});
    }
    for (const json& key : Rows(row, "displays")) {
        if (!key.is_object()) continue;
        DisplayKey display{std::clamp(Number(key, "time", 0.0), 0.0, duration), Text(key, "display")};
        // An empty display passes, as it hides the slot. The check covers the displays of all
        // slots, so a key may show one listed under another slot.
        if (!display.display.empty() && !armature.HasDisplay(display.display)) {
            Log::Warn("skeleton {}: display \"{}\" is not the armature's, key skipped", here, display.display);
            continue;
        }
        timeline.displays.push_back(std::move(display));
    }
    // Sorted after clamping; OffsetAt takes the first and last keys as the ends and searches
    // between them by halving, so it depends on this order.
    SortByTime(timeline.keys);
    SortByTime(timeline.displays);
    return timeline;
}

// The order of steps matters: the duration comes first because event and key times are clamped to
// it, and the marks come last because they are gathered from the finished events and timelines.
// The armature must already hold its slots.
AnimationData ReadAnimation(const json& row, const ArmatureData& armature, const std::string& where) {
    AnimationData animation;
    animation.name = Text(row, "name");
    const std::string here = where + " animation \"" + animation.name + "\"";
    animation.duration = Number(row, "duration", 0.0);
    if (animation.duration < 0.0) {
        Log::Warn("skeleton {}: negative duration read as 0", here);
        animation.duration = 0.0;
    }
    // A missing count is 1, a negative one becomes 0 and so loops for ever, and a fraction is cut
    // off: 2.9 gives 2.
    animation.playTimes = std::max(0, static_cast<int>(Number(row, "playTimes", 1)));
    animation.events = ReadNamedRows<FrameEventData>(
        row, "events", here, [&](const json& event) { return ReadEvent(event, animation.duration, here); });
    SortByTime(animation.events);
    for (const json& timeline : Rows(row, "timelines")) {
        // A row that is no object gets an empty slot name. No slot has one, since ReadNamedRows
        // drops unnamed rows, so the single check below catches this case too.
        const std::string slot = timeline.is_object() ? Text(timeline, "slot") : std::string();
        if (armature.FindSlot(slot) == nullptr) {
            Log::Warn("skeleton {}: a timeline names no slot of the armature (\"{}\"), skipped", here, slot);
            continue;
        }
        animation.timelines.push_back(ReadTimeline(timeline, armature, animation.duration, here));
    }
    animation.IndexMarks();
    return animation;
}

DisplayData ReadDisplay(const json& row) {
    DisplayData display;
    // A display is either a bare string or an object. The string form leaves sprite empty and the
    // offset at 0, so Sprite() falls back to the name.
    display.name = row.is_string() ? row.get<std::string>() : Text(row, "name");
    if (row.is_object()) {
        display.sprite = Text(row, "sprite");
        display.x = Number(row, "x", 0.0);
        display.y = Number(row, "y", 0.0);
    }
    return display;
}

SlotData ReadSlot(const json& row) {
    SlotData slot;
    slot.name = Text(row, "name");
    slot.parent = Text(row, "parent");
    slot.pose = ReadTransform(row, {});
    // NaN can mark a missing z because JSON numbers cannot hold it, while 0 or a negative value
    // may be meant. ReadArmature replaces it.
    slot.z = Number(row, "z", std::numeric_limits<double>::quiet_NaN()); // the list place, when not given
    for (const json& display : Rows(row, "displays")) {
        if (display.is_string() || (display.is_object() && !Text(display, "name").empty()))
            slot.displays.push_back(ReadDisplay(display));
    }
    return slot;
}

// A parent must be an earlier slot, so that poses compose front to back.
void CheckParents(ArmatureData& armature, const std::string& where) {
    for (std::size_t i = 0; i < armature.slots.size(); ++i) {
        SlotData& slot = armature.slots[i];
        if (slot.parent.empty()) continue;
        // Searching only the slots before this one also rules out a slot hanging from itself and
        // any loop. If A names B and B names A, with A first, A goes to the root and B keeps A.
        const auto earlier = armature.slots.begin() + static_cast<std::ptrdiff_t>(i);
        if (std::none_of(armature.slots.begin(), earlier,
                         [&slot](const SlotData& other) { return other.name == slot.parent; })) {
            Log::Warn("skeleton {}: slot \"{}\" hangs from \"{}\", which is not an earlier slot; it hangs from "
                      "the root",
                      where, slot.name, slot.parent);
            slot.parent.clear();
        }
    }
}

ArmatureData ReadArmature(const json& row, const std::string& where) {
    ArmatureData armature;
    armature.name = Text(row, "name");
    const std::string here = where + " armature \"" + armature.name + "\"";
    armature.defaultAnimation = Text(row, "defaultAnimation");
    // Slots come first: the default z, the parent check and the animations all work on the
    // finished list.
    armature.slots = ReadNamedRows<SlotData>(row, "slots", here, ReadSlot);
    for (std::size_t i = 0; i < armature.slots.size(); ++i) {
        // The place counts kept slots only: if the first row is skipped for want of a name, the
        // second gets z 0. No NaN may remain, as the sort by z in PoseArmature could not order it.
        if (std::isnan(armature.slots[i].z)) armature.slots[i].z = static_cast<double>(i);
    }
    CheckParents(armature, here);
    armature.animations = ReadNamedRows<AnimationData>(
        row, "animations", here, [&](const json& animation) { return ReadAnimation(animation, armature, here); });
    return armature;
}

std::optional<SkeletonData> ParseData(std::string_view text, const std::string& origin) {
    // The last argument turns exceptions off, so malformed text comes back as a discarded value.
    const json document = json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        Log::Error("skeleton {}: not a JSON object, skipped", origin);
        return std::nullopt;
    }
    SkeletonData data;
    data.name = Text(document, "name");
    if (data.name.empty()) {
        Log::Error("skeleton {}: no data set name, skipped", origin);
        return std::nullopt;
    }
    const std::string where = origin + " \"" + data.name + "\"";
    data.armatures = ReadNamedRows<ArmatureData>(document, "armatures", where,
                                                 [&where](const json& row) { return ReadArmature(row, where); });
    return data;
}

std::optional<SkeletonData> ReadDataFile(const std::filesystem::path& file) {
    std::string text;
    if (const auto problem = ReadFileText(file, kMaxGameFileBytes, text)) {
        Log::Error("skeleton {}: {}; read as damaged", file.string(), *problem);
        return std::nullopt;
    }
    return ParseData(text, file.string());
}

} // namespace

bool SkeletonRegistry::LoadText(std::string_view text, const std::string& origin) {
    auto data = ParseData(text, origin);
    if (data) Add(std::move(*data));
    // Moving the contents out leaves the optional engaged, so this still tells whether the text
    // was read. On failure the kept sets stay as they were.
    return data.has_value();
}

bool SkeletonRegistry::LoadFile(const std::filesystem::path& file) {
    auto data = ReadDataFile(file);
    if (data) Add(std::move(*data));
    return data.has_value();
}

int SkeletonRegistry::LoadDirectory(const std::filesystem::path& folder) {
    std::error_code error;
    std::vector<std::filesystem::path> files;
    // Looks at this folder only, not below it, and the extension must match in case. If the folder
    // cannot be opened, the loop has nothing to visit and the error is logged after it.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    if (error) Log::Error("skeleton folder {}: {}", folder.string(), error.message());
    // Directory order is unspecified. Sorting settles which file wins when two hold the same set
    // name: the later path replaces the earlier.
    std::sort(files.begin(), files.end());
    int loaded = 0;
    for (const auto& file : files)
        loaded += LoadFile(file) ? 1 : 0;
    // Counts files read, not sets kept, so two files with the same set name count as 2.
    return loaded;
}

void SkeletonRegistry::Add(SkeletonData data) {
    Keep(std::move(data));
}

void SkeletonRegistry::Keep(SkeletonData data) const {
    // The name is copied before data is moved away. A set of the same name is replaced in the map,
    // but whoever holds the old shared_ptr keeps the old set and the pointers into it.
    std::string name = data.name;
    sets[std::move(name)] = std::make_shared<const SkeletonData>(std::move(data));
}

void SkeletonRegistry::AddFolder(std::filesystem::path folder) {
    folders.push_back(std::move(folder));
}

std::shared_ptr<const SkeletonData> SkeletonRegistry::Find(const std::string& name) const {
    if (auto found = sets.find(name); found != sets.end()) return found->second;
    // A name that is empty, starts with a dot or contains a slash or backslash is looked up among
    // the kept sets only.
    const bool plain = !name.empty() && name.front() != '.' && name.find_first_of("/\\") == std::string::npos;
    // Folders are tried in the order they were added, and a missing or damaged file passes the
    // search on to the next. Misses are not remembered, so a file that appears later can still be
    // found.
    for (const auto& folder : plain ? folders : std::vector<std::filesystem::path>{}) {
        const auto file = folder / (name + ".json");
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error)) continue;
        if (auto data = ReadDataFile(file)) {
            const std::string loaded = data->name;
            Keep(std::move(*data));
            // The set is kept under the name inside the file, which may differ from the file's. If
            // hero.json holds "knight", looking for "hero" keeps "knight" and searches on.
            if (loaded == name) return sets.at(name);
        }
    }
    return nullptr;
}

} // namespace engine
