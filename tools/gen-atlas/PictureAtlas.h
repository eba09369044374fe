#pragma once
// PictureAtlas: the atlas file of the game's pictures, made from the SVG sources under <resources>/art/.
// - Every art/**/*.svg is one sprite, named after its file (without ".svg"); its size, nine-slice border and
//   main colour come from the picture's root element (SvgHeader), its picture is the file's resource path, or
//   the PNG beside it when the picture ships drawn (data-raster; RasterPictures makes the PNGs).
// - The text is the same for the same pictures on every machine: sprites in name order, one to a line.
// - Problems (two pictures of one name, a picture without a size, with an unreadable border or colour) are listed;
//   the pictures concerned are left out.
#include <filesystem>
#include <string>
#include <vector>

namespace genatlas {

// The atlas file, relative to the resources root.
inline constexpr const char* kAtlasFile = "atlas/pictures.json";

// A picture that ships drawn into a PNG: its SVG source, the PNG beside it, the scale it is drawn at.
struct RasterPicture {
    std::filesystem::path source;
    std::filesystem::path png;
    float scale = 1.0f;
};

struct AtlasText {
    std::string text;
    std::vector<std::string> problems;
    std::vector<RasterPicture> rasters;
};

AtlasText BuildAtlas(const std::filesystem::path& resourcesRoot);

} // namespace genatlas
