#include "engine/backend/sdl/FontLocator.h"

#include "engine/platform/Log.h"

#include <system_error>

namespace engine {

namespace {

bool IsFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

} // namespace

const std::vector<std::filesystem::path>& StandardFontPaths() {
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
    if (!configured.empty()) {
        if (IsFile(configured)) return configured;
        Log::Warn("font \"{}\" (fonts.cjk) does not exist; looking for an installed one", configured.string());
    }
    for (const auto& candidate : candidates) {
        if (IsFile(candidate)) return candidate;
    }
    return std::nullopt;
}

} // namespace engine
