#pragma once
// FontLocator: which font file draws the game's text, Chinese included.
// - The configured file (the `fonts.cjk` setting) wins when it exists; one that does not is logged and skipped.
// - Otherwise the first existing file of the standard CJK font paths of Debian-like systems, then a Latin
//   font as a last resort; nothing when none exists.
#include <filesystem>
#include <optional>
#include <vector>

namespace engine {

const std::vector<std::filesystem::path>& StandardFontPaths();

std::optional<std::filesystem::path>
FindTextFont(const std::filesystem::path& configured,
             const std::vector<std::filesystem::path>& candidates = StandardFontPaths());

} // namespace engine
