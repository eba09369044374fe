#include "engine/render2d/SortingLayers.h"

#include "engine/platform/Log.h"

#include <array>
#include <mutex>
#include <set>
#include <string>

namespace engine {

namespace {

// The showcases' layer lies over the interface and its pages: a celebration dims everything under it.
constexpr std::array<std::string_view, 8> kLayers = {"Default",   "2D_floor",         "2D",     "UI",
                                                     "otherPage", "ui_effect_middle", "yanhua", "Top"};

int Find(std::string_view name) {
    for (std::size_t i = 0; i < kLayers.size(); ++i) {
        if (kLayers[i] == name) return static_cast<int>(i);
    }
    return -1;
}

} // namespace

int SortingLayers::Index(std::string_view name) {
    const int index = Find(name);
    if (index >= 0) return index;
    static std::mutex mutex;
    static std::set<std::string, std::less<>> reported;
    std::lock_guard lock(mutex);
    if (reported.insert(std::string(name)).second) Log::Warn("unknown sorting layer '{}' draws as Default", name);
    return 0;
}

} // namespace engine
