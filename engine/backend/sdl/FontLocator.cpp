/*
 * Picks a font by opening candidates with SDL_ttf rather than judging by name or existence.
 * FindTextFont tries the configured file, then the list in order, and the first that opens wins.
 */
#include "engine/backend/sdl/FontLocator.h"

#include "engine/platform/Log.h"

#include <SDL2/SDL_ttf.h>

#include <system_error>

namespace engine {

namespace {

bool IsFile(const std::filesystem::path& path) {
    // With an error code, a path that cannot be examined counts as no file instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

} // namespace

bool OpensAsFont(const std::filesystem::path& file) {
    if (!IsFile(file)) return false;
    // The library counts its users, so this works whether or not the window has it open.
    if (TTF_Init() != 0) return false;
    TTF_Font* font = TTF_OpenFont(file.c_str(), 12);
    if (font) TTF_CloseFont(font);
    // Balances the TTF_Init above, whether or not the font opened.
    TTF_Quit();
    return font != nullptr;
}

const std::vector<std::filesystem::path>& StandardFontPaths() {
    // Built once and kept for the whole run, so the returned reference stays valid. The order is
    // the order of preference.
    static const std::vector<std::filesystem::path> paths{
        "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",           "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",   "/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/google-noto-cjk/NotoSansCJK-Regular.ttc", "/usr/share/fonts/truetype/arphic/uming.ttc",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    };
    return paths;
}

std::optional<std::filesystem::path> FindTextFont(const std::filesystem::path& configured,
                                                  const std::vector<std::filesystem::path>& candidates) {
    // An empty setting goes straight to the candidates without a warning.
    if (!configured.empty()) {
        if (OpensAsFont(configured)) return configured;
        Log::Warn("font \"{}\" (fonts.cjk) {}; looking for an installed one", configured.string(),
                  IsFile(configured) ? "is not a font that opens" : "does not exist");
    }
    for (const auto& candidate : candidates) {
        if (OpensAsFont(candidate)) return candidate;
    }
    return std::nullopt;
}

} // namespace engine
