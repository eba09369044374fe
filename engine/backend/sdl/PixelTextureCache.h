#pragma once
// PixelTextureCache: in-memory pictures as textures of one renderer, uploaded again when their version moves.
// - Textures of pictures not drawn since the last Sweep are freed by Sweep, so pictures that are gone do
//   not pile up.
#include "engine/backend/sdl/SdlHandles.h"
#include "engine/ui/Texture2D.h"

#include <cstdint>
#include <map>

namespace engine {

class PixelTextureCache {
public:
    explicit PixelTextureCache(SDL_Renderer* renderer) : renderer(renderer) {}

    SDL_Texture* Find(const Texture2D& pixels);
    void Sweep();
    std::size_t Size() const { return textures.size(); }

private:
    struct Entry {
        std::uint64_t version = 0;
        TextureHandle texture;
        bool used = false;
        bool failed = false; // logged once, not tried again
    };

    SDL_Renderer* renderer;
    std::map<std::uint64_t, Entry> textures; // by picture id
};

} // namespace engine
