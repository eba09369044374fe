#pragma once
// FontLocator: which font file draws the game's text, Chinese included.
// - The configured file (the `fonts.cjk` setting) wins when it opens as a font; one that does not exist, or is
//   damaged, is logged and skipped alike.
// - Otherwise the first file that opens of the standard CJK font paths of Debian-like systems, then a Latin
//   font as a last resort; nothing when none does.
#include <filesystem>
#include <optional>
#include <vector>

namespace engine {

const std::vector<std::filesystem::path>& StandardFontPaths();
// The file is a font SDL_ttf opens.
bool OpensAsFont(const std::filesystem::path& file);

std::optional<std::filesystem::path>
FindTextFont(const std::filesystem::path& configured,
             const std::vector<std::filesystem::path>& candidates = StandardFontPaths());

} // namespace engine
