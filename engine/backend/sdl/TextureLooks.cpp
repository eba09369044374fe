/*
 * Recolours a texture by drawing it into a target, reading the pixels back, changing them in
 * memory and uploading them as a new texture. Find answers from its map and calls Make at the
 * first request for a source and look. ReadBack puts the renderer and the source back as they were
 * on each way out of the drawing step. When that step fails, a flag makes Find return the source
 * itself from then on.
 */
#include "engine/backend/sdl/TextureLooks.h"

#include "engine/platform/Log.h"

#include <cstdint>
#include <vector>

namespace engine {

namespace {

// For 0x8000FF00 grey gives 0x80969696, as 0.59 * 255 + 0.5 truncates to 150, and silhouette gives
// 0x80FFFFFF.
std::uint32_t Recolour(std::uint32_t argb, TextureLook look) {
    const std::uint32_t alpha = argb & 0xFF000000u;
    if (look == TextureLook::Silhouette) return alpha | 0x00FFFFFFu;
    const float r = static_cast<float>((argb >> 16) & 0xFF), g = static_cast<float>((argb >> 8) & 0xFF),
                b = static_cast<float>(argb & 0xFF);
    const auto light = static_cast<std::uint32_t>(0.3f * r + 0.59f * g + 0.11f * b + 0.5f);
    return alpha | (light << 16) | (light << 8) | light;
}

// Restores what reading a texture back changes on the renderer and the texture.
class ReadBack {
public:
    ReadBack(SDL_Renderer* renderer, SDL_Texture* source) : renderer(renderer), source(source) {
        previousTarget = SDL_GetRenderTarget(renderer);
        SDL_GetTextureBlendMode(source, &blend);
        SDL_GetTextureColorMod(source, &r, &g, &b);
        SDL_GetTextureAlphaMod(source, &a);
    }
    ~ReadBack() {
        SDL_SetRenderTarget(renderer, previousTarget);
        SDL_SetTextureBlendMode(source, blend);
        SDL_SetTextureColorMod(source, r, g, b);
        SDL_SetTextureAlphaMod(source, a);
    }
    ReadBack(const ReadBack&) = delete;
    ReadBack& operator=(const ReadBack&) = delete;

private:
    SDL_Renderer* renderer;
    SDL_Texture* source;
    SDL_Texture* previousTarget;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    Uint8 r = 255, g = 255, b = 255, a = 255;
};

} // namespace

SDL_Texture* TextureLooks::Find(SDL_Texture* source, TextureLook look) {
    if (!source || look == TextureLook::Own || failed) return source;
    auto known = made.find({source, look});
    // An empty result is stored as well, so a copy that could not be made is not tried again; the
    // source is returned in its place.
    if (known == made.end()) known = made.emplace(std::pair{source, look}, Make(source, look)).first;
    return known->second ? known->second.get() : source;
}

TextureHandle TextureLooks::Make(SDL_Texture* source, TextureLook look) {
    int width = 0, height = 0;
    if (SDL_QueryTexture(source, nullptr, nullptr, &width, &height) != 0 || width <= 0 || height <= 0) return {};
    TextureHandle target{
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height)};
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    {
        // Built before the first change, to record the old state. The target is declared outside
        // this block, so the renderer has stopped drawing into it by the time it is destroyed.
        ReadBack restore(renderer, source);
        // Blending off and neutral modulation copy the pixels as they are, alpha included;
        // otherwise they would mix with the target's contents or carry a tint.
        const bool copied =
            target && SDL_SetRenderTarget(renderer, target.get()) == 0 &&
            SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE) == 0 &&
            SDL_SetTextureColorMod(source, 255, 255, 255) == 0 && SDL_SetTextureAlphaMod(source, 255) == 0 &&
            SDL_RenderCopy(renderer, source, nullptr, nullptr) == 0 &&
            SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4) == 0;
        if (!copied) {
            Log::Warn("pictures cannot be greyed or outlined here ({}); they are drawn as they are", SDL_GetError());
            failed = true;
            return {};
        }
    }
    for (std::uint32_t& pixel : pixels)
        pixel = Recolour(pixel, look);
    TextureHandle result{
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height)};
    if (!result || SDL_UpdateTexture(result.get(), nullptr, pixels.data(), width * 4) != 0) return {};
    SDL_SetTextureBlendMode(result.get(), SDL_BLENDMODE_BLEND);
    return result;
}

} // namespace engine
