#pragma once
// WatchAdvert: asks the advert service for a rewarded video; success grants, failure grants nothing. Without an
// advert service the offer is refused (logged) and neither runs.
#include "engine/platform/Log.h"
#include "ui/UiLinks.h"

#include <functional>
#include <string>
#include <utility>

inline void WatchAdvert(const std::string& placement, std::function<void()> success, std::function<void()> fail) {
    if (!UiLinks::ViewVideo) {
        engine::Log::Warn("no advert service: {} not offered", placement);
        return;
    }
    UiLinks::ViewVideo(std::move(success), std::move(fail), placement);
}
