#pragma once
// SdlPainter: draws a primitive list on an SDL renderer, through the letterbox.
// - The whole target is cleared to black; drawing is clipped to the design area, so the bars stay black.
// - Everything is drawn as triangles, so every primitive rotates the same way.
// - Pictures wholly off the design screen are skipped, their files not even loaded.
// - Pictures are cached by file (SVG ones drawn at the window's scale, and their grey and silhouette looks with them),
// in-memory pictures by id
//   and version, texts and glyph strips by (text, pixel size); the font size scales with the window, and a text
//   under one window pixel is not drawn.
#include "engine/backend/sdl/Letterbox.h"
#include "engine/backend/sdl/PictureCache.h"
#include "engine/backend/sdl/PixelTextureCache.h"
#include "engine/backend/sdl/Primitives.h"
#include "engine/backend/sdl/TextCache.h"
#include "engine/backend/sdl/TextureLooks.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace engine {

class SdlPainter {
public:
    SdlPainter(SDL_Renderer* renderer, std::optional<std::filesystem::path> fontFile);

    void Paint(const PrimitiveList& primitives, const Letterbox& letterbox);
    const TextCache& Texts() const { return texts; }
    const PixelTextureCache& PixelTextures() const { return pixelTextures; }

private:
    struct Mesh {
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };

    // False when nothing of the clip is on screen.
    bool Clip(const std::optional<DesignRect>& clip, const Letterbox& letterbox);
    void Draw(const FilledRect& fill, const Letterbox& letterbox);
    void Draw(const OutlinedRect& outline, const Letterbox& letterbox);
    void Draw(const PictureQuad& picture, const Letterbox& letterbox);
    void Draw(const PixelQuad& picture, const Letterbox& letterbox);
    void Draw(const TextBlock& block, const Letterbox& letterbox);
    void Draw(const TriangleMesh& triangles, const Letterbox& letterbox);
    void Draw(const GlyphMesh& glyphs, const Letterbox& letterbox);
    void DrawPlaceholder(const PictureQuad& picture, const Letterbox& letterbox);
    void Submit(Mesh& mesh, SDL_Texture* texture = nullptr);
    SDL_Texture* Picture(const std::string& file, TextureLook look, Vector2 atlasSize);

    SDL_Renderer* renderer;
    PictureCache pictures;
    TextureLooks looks;
    PixelTextureCache pixelTextures;
    TextCache texts;
};

} // namespace engine
