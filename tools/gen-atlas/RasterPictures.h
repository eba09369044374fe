#pragma once
// RasterPictures: the PNGs of the pictures that ship drawn, made with the window's own SVG rasteriser
// (SDL2_image), so a shipped PNG looks as its SVG would in the window.
// - Write draws each one; Differing names those whose PNG is missing or whose pixels differ from a fresh drawing.
// - Needs SDL_image started (SdlLibraries).
#include "tools/gen-atlas/PictureAtlas.h"

#include <string>
#include <vector>

namespace genatlas {

// Problems, one a line; empty when every PNG was written.
std::vector<std::string> WriteRasters(const std::vector<RasterPicture>& rasters, const std::filesystem::path& root);
// The PNGs, relative to the root, that are not what a fresh run would write.
std::vector<std::string> DifferingRasters(const std::vector<RasterPicture>& rasters, const std::filesystem::path& root);

} // namespace genatlas
