#pragma once
// PictureCache: picture files as textures of one renderer, loaded once per path and kept.
// - A file that does not load is logged once and stays missing (nullptr) for the cache's life.
#include "engine/backend/sdl/SdlHandles.h"

#include <map>
#include <string>

namespace engine {

class PictureCache {
public:
    explicit PictureCache(SDL_Renderer* renderer) : renderer(renderer) {}

    SDL_Texture* Find(const std::string& file);

private:
    SDL_Renderer* renderer;
    std::map<std::string, TextureHandle> textures;
};

} // namespace engine
