/*
 * Keeps one texture per in-memory picture, keyed by its id, and uploads the pixels again only when
 * the version differs from the one last uploaded. Find marks what it is asked for, and Sweep frees
 * what was not marked since the Sweep before.
 */
#include "engine/backend/sdl/PixelTextureCache.h"

#include "engine/platform/Log.h"

namespace engine {

SDL_Texture* PixelTextureCache::Find(const Texture2D& pixels) {
    Entry& entry = textures[pixels.Id()];
    // Marked before the failure check, so a failed entry also stays, and stays quiet, for as long
    // as it is asked for.
    entry.used = true;
    if (entry.failed) return nullptr;
    if (entry.texture && entry.version == pixels.Version()) return entry.texture.get();
    if (!entry.texture) {
        // RGBA bytes in memory order; the rows stay bottom first and are turned over when drawn.
        entry.texture.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                              pixels.Width(), pixels.Height()));
        if (!entry.texture) {
            Log::Warn("a {} x {} picture could not be uploaded ({})", pixels.Width(), pixels.Height(), SDL_GetError());
            entry.failed = true;
            return nullptr;
        }
        SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    }
    // Four bytes a pixel: a row of 64 pixels is 256 bytes.
    SDL_UpdateTexture(entry.texture.get(), nullptr, pixels.Rgba().data(), pixels.Width() * 4);
    entry.version = pixels.Version();
    return entry.texture.get();
}

void PixelTextureCache::Sweep() {
    // Unused entries go before the marks are cleared; the other way round would free them all.
    std::erase_if(textures, [](const auto& item) { return !item.second.used; });
    for (auto& [id, entry] : textures)
        entry.used = false;
}

} // namespace engine
