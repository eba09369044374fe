#pragma once
// PictureCache: picture files as textures of one renderer, loaded once per path and kept.
// - SVG pictures are rasterised at their own size times the raster scale (the window's scale, up to the next
//   quarter), so they stay sharp in any window; a new scale drops them to be drawn again.
// - Other pictures (PNG...) load as they are.
// - A picture may be at most MaxScale times the size of its atlas entry (MaxSide pixels a side without one); one
//   whose header claims more is refused before anything is decoded, so a damaged file cannot take the memory.
//   Files that are neither PNG nor SVG are refused too.
// - A file that does not load is logged once and stays missing (nullptr) for the cache's life.
#include "engine/backend/sdl/SdlHandles.h"
#include "engine/math/Vector.h"

#include <map>
#include <set>
#include <string>

namespace engine {

class PictureCache {
public:
    static constexpr float MaxScale = 4.0f;
    static constexpr float MaxSide = 8192.0f;

    explicit PictureCache(SDL_Renderer* renderer) : renderer(renderer) {}

    // Window pixels per design pixel.
    void SetWindowScale(float scale);
    float RasterScale() const { return rasterScale; }
    // `atlasSize` is the size of the picture's atlas entry in pixels; zero when it has none.
    SDL_Texture* Find(const std::string& file, Vector2 atlasSize = {});

private:
    TextureHandle Load(const std::string& file, Vector2 atlasSize) const;
    TextureHandle LoadSvg(const std::string& file, Vector2 atlasSize) const;

    SDL_Renderer* renderer;
    float rasterScale = 1.0f;
    std::map<std::string, TextureHandle> textures;
    std::set<std::string> missing;
};

} // namespace engine
