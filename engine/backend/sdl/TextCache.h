#pragma once
// TextCache: rendered text as textures of one renderer, in one font file at any pixel size.
// - Text is rendered white and tinted when drawn, so a colour change re-renders nothing.
// - At most `capacity` texts are kept; the one used longest ago goes first. Static text on screen is
//   rendered once, however many frames show it.
// - Without a font file (or one that will not open, logged once) nothing is rendered and texts measure zero.
#include "engine/backend/sdl/SdlHandles.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>

namespace engine {

struct TextTexture {
    SDL_Texture* texture = nullptr; // null for an empty text
    int width = 0;                  // pixels
    int height = 0;
};

class TextCache {
public:
    TextCache(SDL_Renderer* renderer, std::optional<std::filesystem::path> fontFile, std::size_t capacity = 512);

    TextTexture Find(const std::string& text, int pixelSize);
    // Pixels from one line's top to the next's.
    int LineHeight(int pixelSize);

    std::size_t Size() const { return entries.size(); }
    std::int64_t RenderCount() const { return renders; }

private:
    struct Entry {
        std::string key;
        TextTexture text;
        TextureHandle owner;
    };

    TTF_Font* Font(int pixelSize);
    TextTexture Render(const std::string& text, int pixelSize, TextureHandle& owner);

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
