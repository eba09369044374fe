#pragma once
// PictureCache: picture files as textures of one renderer, loaded once per path and kept.
// - SVG pictures are rasterised at their own size times the raster scale (the window's scale, up to the next
//   quarter), so they stay sharp in any window; a new scale drops them to be drawn again.
// - Other pictures (PNG...) load as they are.
// - A file that does not load is logged once and stays missing (nullptr) for the cache's life.
#include "engine/backend/sdl/SdlHandles.h"

#include <map>
#include <set>
#include <string>

namespace engine {

class PictureCache {
public:
    explicit PictureCache(SDL_Renderer* renderer) : renderer(renderer) {}

    // Window pixels per design pixel.
    void SetWindowScale(float scale);
    float RasterScale() const { return rasterScale; }
    SDL_Texture* Find(const std::string& file);

private:
    TextureHandle Load(const std::string& file) const;
    TextureHandle LoadSvg(const std::string& file) const;

    SDL_Renderer* renderer;
    float rasterScale = 1.0f;
    std::map<std::string, TextureHandle> textures;
    std::set<std::string> missing;
};

} // namespace engine
