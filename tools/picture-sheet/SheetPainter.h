#pragma once
// SheetPainter: an image in memory that pictures, figure parts and labels are drawn on, saved as PNG.
// - Drawing goes through SDL's software renderer, so no display is needed; pictures load as the window loads
//   them (PictureCache: SVG rasterised at their own size).
// - A picture that does not load is drawn as a red-bordered box, so that it stands out on the sheet.
#include "engine/backend/sdl/PictureCache.h"
#include "engine/backend/sdl/SdlHandles.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace picturesheet {

struct Box {
    float x = 0, y = 0, width = 0, height = 0;
};

class SheetPainter {
public:
    SheetPainter(int width, int height, const std::optional<std::filesystem::path>& fontFile);
    SheetPainter(const SheetPainter&) = delete;
    SheetPainter& operator=(const SheetPainter&) = delete;

    bool Ready() const { return renderer != nullptr && font != nullptr; }

    void Fill(const Box& box, SDL_Color color);
    // Left-aligned text cut to the width; returns the height it took.
    float Label(float x, float y, float maxWidth, const std::string& text, SDL_Color color, bool bold = false);
    // The picture fitted into the box, keeping its shape and never drawn larger than `largest` times its size.
    void Picture(const std::string& file, float naturalWidth, float naturalHeight, const Box& box, float largest = 1);
    // The picture on a quad: corners in sheet pixels, upper-left, upper-right, lower-right, lower-left.
    void Quad(const std::string& file, const std::array<SDL_FPoint, 4>& corners, float alpha);
    bool Save(const std::filesystem::path& file) const;

private:
    void Missing(const Box& box);

    engine::SurfaceHandle surface;
    engine::RendererHandle renderer;
    engine::FontHandle font;
    engine::FontHandle boldFont;
    std::optional<engine::PictureCache> pictures;
};

} // namespace picturesheet
