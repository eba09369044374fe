/*
 * Draws the listed SVG pictures into PNGs, or compares the shipped PNGs with fresh drawings. Both
 * ways go through Draw, which reads the SVG, rasterises it at its scaled size and converts it to
 * one pixel format, so writing and checking share the same drawing. A picture that fails is named
 * in the returned list and the loop goes on to the next.
 */
#include "tools/gen-atlas/RasterPictures.h"

#include "engine/backend/sdl/SdlHandles.h"
#include "engine/res/SvgHeader.h"

#include <SDL2/SDL_image.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

namespace genatlas {

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The picture drawn at its scale, as 32-bit RGBA.
engine::SurfaceHandle Draw(const RasterPicture& raster) {
    const std::string text = ReadAll(raster.source);
    const auto header = engine::ReadSvgHeader(text);
    if (!header) return nullptr;
    // The stream reads straight from text without copying it, so text has to outlive it. The sized
    // SVG loader leaves the stream open, hence the close after it.
    SDL_RWops* source = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    // Rounded to the nearest pixel: a width of 33 at scale 1.5 is 49.5 and becomes 50.
    const int width = static_cast<int>(std::lround(header->width * raster.scale));
    const int height = static_cast<int>(std::lround(header->height * raster.scale));
    engine::SurfaceHandle drawn{source ? IMG_LoadSizedSVG_RW(source, width, height) : nullptr};
    if (source) SDL_RWclose(source);
    if (!drawn) return nullptr;
    return engine::SurfaceHandle{SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_RGBA32, 0)};
}

bool SamePixels(SDL_Surface* a, SDL_Surface* b) {
    if (!a || !b || a->w != b->w || a->h != b->h) return false;
    for (int y = 0; y < a->h; ++y) {
        // Rows are compared one at a time because the pitch may be longer than the w * 4 bytes of
        // pixels, and the padding means nothing. Both surfaces must be in a four-byte format,
        // which the callers see to by converting.
        const auto* rowA = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
        const auto* rowB = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
        if (std::memcmp(rowA, rowB, static_cast<std::size_t>(a->w) * 4) != 0) return false;
    }
    return true;
}

} // namespace

std::vector<std::string> WriteRasters(const std::vector<RasterPicture>& rasters, const fs::path& root) {
    std::vector<std::string> problems;
    for (const RasterPicture& raster : rasters) {
        const std::string name = fs::relative(raster.png, root).generic_string();
        const engine::SurfaceHandle drawn = Draw(raster);
        if (!drawn || IMG_SavePNG(drawn.get(), raster.png.c_str()) != 0)
            problems.push_back(name + ": could not be drawn (" + IMG_GetError() + ")");
    }
    return problems;
}

std::vector<std::string> DifferingRasters(const std::vector<RasterPicture>& rasters, const fs::path& root) {
    std::vector<std::string> differing;
    for (const RasterPicture& raster : rasters) {
        // Decoded pixels are compared, not file bytes, so a PNG compressed differently still
        // matches. A PNG that cannot be loaded gives a null surface, which SamePixels counts as
        // different.
        const engine::SurfaceHandle shipped{IMG_Load(raster.png.c_str())};
        const engine::SurfaceHandle pixels{shipped ? SDL_ConvertSurfaceFormat(shipped.get(), SDL_PIXELFORMAT_RGBA32, 0)
                                                   : nullptr};
        const engine::SurfaceHandle fresh = Draw(raster);
        if (!SamePixels(pixels.get(), fresh.get()))
            differing.push_back(fs::relative(raster.png, root).generic_string());
    }
    return differing;
}

} // namespace genatlas
