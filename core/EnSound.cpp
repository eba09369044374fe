/*
 * Finds a sound's name by using its enum number as a table index, and builds the clip path from
 * that name.
 */
#include "core/EnSound.h"

#include <array>

namespace {
// Entries must keep the enum's order: click is 2, so entry 2 is "click". A forgotten entry still
// compiles and leaves an empty name at the end.
constexpr std::array<std::string_view, kEnSoundCount> kNames = {
    "none",   "click_btn", "click",  "money",    "money_get", "diamond",  "diamond_get", "level_up", "prop_fly",
    "cheer",  "sale",      "fail",   "gaizhang", "star",      "hi",       "dingdong",    "reward",   "heng",
    "oh",     "en",        "pig",    "bull",     "cow",       "chicken",  "duck",        "goose",    "sheep",
    "goat",   "alpaca",    "food",   "barbecue", "drinks",    "story1",   "story2",      "story3",   "story4",
    "story5", "story6",    "story7", "shengli",  "NO1",       "girlkeke", "datuhao",     "oh1",
};
} // namespace

std::string_view EnSoundName(EnSound sound) {
    // A negative value becomes a huge index, so one comparison rejects both ends.
    const auto index = static_cast<std::size_t>(sound);
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

std::string EnSoundClipPath(EnSound sound) {
    if (sound == EnSound::none || EnSoundName(sound).empty()) return {};
    return "sound/" + std::string(EnSoundName(sound));
}
