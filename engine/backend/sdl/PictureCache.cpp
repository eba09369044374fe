/*
 * Turns picture files into textures, keeping them by path. Find answers from the kept textures or
 * the set of failed paths, and only otherwise goes to Load, which sends SVG files to LoadSvg and
 * takes the rest as PNG. Both read the size from the file's header and check it against the atlas
 * entry before decoding. SetWindowScale sets the scale that LoadSvg draws at, and a changed scale
 * frees the SVG textures, so pointers Find returned for them must not be kept across it.
 */
#include "engine/backend/sdl/PictureCache.h"

#include "engine/platform/Log.h"
#include "engine/res/PngHeader.h"
#include "engine/res/SvgHeader.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

// Scales go up to the next quarter step, so resizing the window by a few pixels draws nothing again.
constexpr float kScaleStep = 0.25f;

// Only a lower-case ending counts, and a file named just ".svg" does not.
bool IsSvg(const std::string& file) {
    return file.size() > 4 && file.compare(file.size() - 4, 4, ".svg") == 0;
}

std::string ReadAll(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A file shorter than asked gives just the bytes it has, and one that cannot be opened gives an
// empty string.
std::string ReadStart(const std::string& file, std::size_t bytes) {
    std::string start(bytes, '\0');
    std::ifstream in(file, std::ios::binary);
    in.read(start.data(), static_cast<std::streamsize>(bytes));
    start.resize(static_cast<std::size_t>(in.gcount()));
    return start;
}

// The largest picture its atlas entry allows.
Vector2 Bound(Vector2 atlasSize) {
    const float side = PictureCache::MaxSide;
    // Written as a negated test so that a NaN side also counts as no entry. An entry of 100 x 50
    // allows 400 x 200; one 3000 wide allows 8192, not 12000.
    if (!(atlasSize.x > 0 && atlasSize.y > 0)) return {side, side};
    return {std::min(side, atlasSize.x * PictureCache::MaxScale), std::min(side, atlasSize.y * PictureCache::MaxScale)};
}

bool Fits(float width, float height, Vector2 atlasSize, const std::string& file) {
    const Vector2 bound = Bound(atlasSize);
    if (width <= bound.x && height <= bound.y) return true;
    Log::Warn("picture \"{}\" claims {} x {} pixels, more than {} x {} for its atlas entry of {} x {}; drawing a "
              "placeholder",
              file, width, height, bound.x, bound.y, atlasSize.x, atlasSize.y);
    return false;
}

} // namespace

void PictureCache::SetWindowScale(float scale) {
    // A scale of 1.1 is 4.4 steps, which goes up to 5 and gives 1.25. The small subtraction keeps
    // rounding noise just above a step, such as 1.0001, from costing a whole step more.
    const float wanted = std::clamp(std::ceil(scale / kScaleStep - 1e-3f) * kScaleStep, kScaleStep, 4.0f);
    if (wanted == rasterScale) return;
    rasterScale = wanted;
    std::erase_if(textures, [](const auto& entry) { return IsSvg(entry.first); });
}

SDL_Texture* PictureCache::Find(const std::string& file, Vector2 atlasSize) {
    if (missing.count(file) != 0) return nullptr;
    auto known = textures.find(file);
    if (known != textures.end()) return known->second.get();
    TextureHandle texture = Load(file, atlasSize);
    if (!texture) {
        missing.insert(file);
        return nullptr;
    }
    // Set on every kept texture, so that transparent pixels let what lies beneath show through.
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return textures.emplace(file, std::move(texture)).first->second.get();
}

TextureHandle PictureCache::Load(const std::string& file, Vector2 atlasSize) const {
    if (IsSvg(file)) return LoadSvg(file, atlasSize);
    const auto size = ReadPngSize(ReadStart(file, PngHeaderBytes));
    if (!size) {
        Log::Warn("picture \"{}\" is not a PNG or SVG picture; drawing a placeholder", file);
        return TextureHandle{};
    }
    if (!Fits(static_cast<float>(size->width), static_cast<float>(size->height), atlasSize, file))
        return TextureHandle{};
    TextureHandle texture{IMG_LoadTexture(renderer, file.c_str())};
    if (!texture) Log::Warn("picture \"{}\" did not load ({}); drawing a placeholder", file, IMG_GetError());
    return texture;
}

TextureHandle PictureCache::LoadSvg(const std::string& file, Vector2 atlasSize) const {
    const std::string text = ReadAll(file);
    const auto header = ReadSvgHeader(text);
    if (!header) {
        Log::Warn("picture \"{}\" is not an SVG picture with a size; drawing a placeholder", file);
        return TextureHandle{};
    }
    if (!Fits(header->width, header->height, atlasSize, file)) return TextureHandle{};
    // A side that rounds to zero still gets one pixel: 0.3 at scale 1 becomes 1.
    const int width = std::max(1, static_cast<int>(std::lround(header->width * rasterScale)));
    const int height = std::max(1, static_cast<int>(std::lround(header->height * rasterScale)));
    // The stream reads the bytes of `text` in place, so `text` must live until it is closed. The
    // SVG loader leaves the stream open, hence the close here, whether or not drawing worked.
    SDL_RWops* source = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    SDL_Surface* surface = source ? IMG_LoadSizedSVG_RW(source, width, height) : nullptr;
    if (source) SDL_RWclose(source);
    if (!surface) {
        Log::Warn("picture \"{}\" did not load ({}); drawing a placeholder", file, IMG_GetError());
        return TextureHandle{};
    }
    TextureHandle texture{SDL_CreateTextureFromSurface(renderer, surface)};
    SDL_FreeSurface(surface);
    if (!texture) Log::Warn("picture \"{}\" did not become a texture ({})", file, SDL_GetError());
    return texture;
}

} // namespace engine
