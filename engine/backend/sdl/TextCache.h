#pragma once
// TextCache: rendered text as textures of one renderer, in one font file at any pixel size.
// - Text is rendered white and tinted when drawn, so a colour change re-renders nothing.
// - At most `capacity` texts are kept; the one used longest ago goes first. Static text on screen is
//   rendered once, however many frames show it.
// - Without a font file (or one that will not open, logged once) nothing is rendered and texts measure zero.
// - A glyph strip is a row of single glyphs, one line high, each in its own cell: for texts drawn as
//   meshes, whose triangles pick their glyph's cell. It shares the cache (and its capacity) with texts.
#include "engine/backend/sdl/SdlHandles.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

struct TextTexture {
    SDL_Texture* texture = nullptr; // null for an empty text
    int width = 0;                  // pixels
    int height = 0;
};

struct GlyphStrip {
    SDL_Texture* texture = nullptr; // null when nothing could be drawn
    int width = 0;
    int height = 0;
    std::vector<int> cells; // the cells' left edges in pixels, then the strip's width
};

class TextCache {
public:
    TextCache(SDL_Renderer* renderer, std::optional<std::filesystem::path> fontFile, std::size_t capacity = 512);

    TextTexture Find(const std::string& text, int pixelSize);
    GlyphStrip Strip(const std::u32string& glyphs, int pixelSize);
    // Pixels from one line's top to the next's.
    int LineHeight(int pixelSize);

    std::size_t Size() const { return entries.size(); }
    std::int64_t RenderCount() const { return renders; }

private:
    struct Entry {
        std::string key;
        TextTexture text;
        TextureHandle owner;
        std::vector<int> cells;
    };

    TTF_Font* Font(int pixelSize);
    // The entry for a key, made by `make` when missing (nothing is kept when it fails).
    template <class Make> const Entry* Lookup(const std::string& key, Make make);
    Entry Render(const std::string& text, int pixelSize);
    Entry RenderStrip(const std::u32string& glyphs, int pixelSize);
    Entry Upload(SurfaceHandle surface, std::vector<int> cells = {});

    SDL_Renderer* renderer;
    std::optional<std::filesystem::path> fontFile;
    std::size_t capacity;
    std::map<int, FontHandle> fonts;
    std::list<Entry> entries; // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> index;
    std::int64_t renders = 0;
    bool fontFailed = false;
};

} // namespace engine
