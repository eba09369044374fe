#pragma once
// UiFormat: shown texts with numbered places ("{0}/分钟"), translated first.
// - The translation hook runs on the pattern, then the places are filled; a translation whose places do not
//   fit is logged and shown as it stands, never thrown across a frame.
#include "core/LanguageManager.h"
#include "engine/platform/Log.h"

#include <fmt/format.h>

#include <string>
#include <string_view>

template <typename... Args> std::string FormatTranslated(std::string_view pattern, const Args&... args) {
    const std::string translated = LanguageManager::GetLanguageString(pattern);
    try {
        return fmt::format(fmt::runtime(translated), args...);
    } catch (const fmt::format_error& error) {
        engine::Log::Warn("text \"{}\" cannot take its values: {}", translated, error.what());
        return translated;
    }
}
