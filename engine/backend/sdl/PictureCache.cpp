#include "engine/backend/sdl/PictureCache.h"

#include "engine/platform/Log.h"

#include <SDL2/SDL_image.h>

namespace engine {

SDL_Texture* PictureCache::Find(const std::string& file) {
    auto known = textures.find(file);
    if (known != textures.end()) return known->second.get();
    TextureHandle texture{IMG_LoadTexture(renderer, file.c_str())};
    if (texture)
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    else
        Log::Warn("picture \"{}\" did not load ({}); drawing a placeholder", file, IMG_GetError());
    return textures.emplace(file, std::move(texture)).first->second.get();
}

} // namespace engine
