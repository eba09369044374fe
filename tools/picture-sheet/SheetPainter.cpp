/*
 * Draws through one software renderer into one surface, so calls land in order and later ones
 * cover earlier ones. The constructor builds surface, renderer, picture cache and fonts in that
 * order, each needing the one before, and gives up at the first of the first two that fails.
 * Callers must check Ready before drawing, because Fill, Picture and Quad use the renderer and the
 * cache without testing them. Save comes last.
 */
#include "tools/picture-sheet/SheetPainter.h"

#include <SDL2/SDL_image.h>

#include <algorithm>

namespace picturesheet {

namespace {
constexpr int kFontSize = 13;
constexpr int kBoldSize = 18;
} // namespace

SheetPainter::SheetPainter(int width, int height, const std::optional<std::filesystem::path>& fontFile)
    : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)) {
    if (!surface) return;
    renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer) return;
    // Applies to fills and outlines only, so that a colour with alpha below 255 mixes with what is
    // already there; textures carry a blend mode of their own.
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    pictures.emplace(renderer.get());
    pictures->SetWindowScale(1.0f); // pictures at their own size
    if (fontFile) {
        font.reset(TTF_OpenFont(fontFile->c_str(), kFontSize));
        boldFont.reset(TTF_OpenFont(fontFile->c_str(), kBoldSize));
    }
}

void SheetPainter::Fill(const Box& box, SDL_Color color) {
    SDL_SetRenderDrawColor(renderer.get(), color.r, color.g, color.b, color.a);
    const SDL_FRect rect{box.x, box.y, box.width, box.height};
    SDL_RenderFillRectF(renderer.get(), &rect);
}

float SheetPainter::Label(float x, float y, float maxWidth, const std::string& text, SDL_Color color, bool bold) {
    TTF_Font* face = bold ? boldFont.get() : font.get();
    if (text.empty() || face == nullptr) return 0;
    engine::SurfaceHandle rendered{TTF_RenderUTF8_Blended(face, text.c_str(), color)};
    if (!rendered) return 0;
    engine::TextureHandle texture{SDL_CreateTextureFromSurface(renderer.get(), rendered.get())};
    // Source and target share this width, so a long text loses its right end instead of being
    // squeezed: a text 180 wide with a maxWidth of 96 shows its left 96 pixels at normal size.
    const float width = std::min(static_cast<float>(rendered->w), maxWidth);
    const SDL_Rect source{0, 0, static_cast<int>(width), rendered->h};
    const SDL_FRect target{x, y, width, static_cast<float>(rendered->h)};
    SDL_RenderCopyF(renderer.get(), texture.get(), &source, &target);
    return static_cast<float>(rendered->h);
}

void SheetPainter::Picture(const std::string& file, float naturalWidth, float naturalHeight, const Box& box,
                           float largest) {
    SDL_Texture* texture = file.empty() ? nullptr : pictures->Find(file);
    if (texture == nullptr || naturalWidth <= 0 || naturalHeight <= 0) {
        Missing(box);
        return;
    }
    // The tightest of the three limits wins. A 200 x 50 picture in an 88 x 88 box gets 0.44 and is
    // drawn 88 x 22, 33 below the box's top; a 20 x 20 one with largest 1 keeps its size, 34 in
    // from each side.
    const float scale = std::min({box.width / naturalWidth, box.height / naturalHeight, largest});
    const float width = naturalWidth * scale, height = naturalHeight * scale;
    const SDL_FRect target{box.x + (box.width - width) / 2, box.y + (box.height - height) / 2, width, height};
    SDL_RenderCopyF(renderer.get(), texture, nullptr, &target);
}

void SheetPainter::Quad(const std::string& file, const std::array<SDL_FPoint, 4>& corners, float alpha) {
    SDL_Texture* texture = pictures->Find(file);
    if (texture == nullptr) return;
    // Clamped first so that the product fits a byte; 0.5 gives 127.
    const auto a = static_cast<Uint8>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f);
    const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i)
        vertices[i] = {corners[i], {255, 255, 255, a}, uv[i]};
    // Two triangles sharing the diagonal from corner 0 to corner 2. The corners must follow the
    // order of uv, or the picture comes out turned or folded.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer.get(), texture, vertices, 4, indices, 6);
}

void SheetPainter::Missing(const Box& box) {
    Fill(box, {255, 230, 230, 255});
    SDL_SetRenderDrawColor(renderer.get(), 220, 30, 30, 255);
    const SDL_FRect rect{box.x, box.y, box.width, box.height};
    SDL_RenderDrawRectF(renderer.get(), &rect);
}

bool SheetPainter::Save(const std::filesystem::path& file) const {
    // SDL may hold render commands in a queue; presenting flushes them into the surface before it
    // is encoded.
    SDL_RenderPresent(renderer.get());
    return IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

} // namespace picturesheet
