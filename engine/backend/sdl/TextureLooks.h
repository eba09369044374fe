#pragma once
// TextureLooks: grey and silhouette copies of picture textures, made once per texture and kept.
// - Grey: each pixel's lightness (0.3 r + 0.59 g + 0.11 b), alpha kept. Silhouette: white, alpha kept, so
//   a tint paints the picture's shape in one colour.
// - Made by drawing the picture into a target texture and reading it back. A renderer that cannot do
//   that gets the picture itself (logged once).
// - Only for textures that live as long as the cache (the picture cache's).
#include "engine/backend/sdl/Primitives.h"
#include "engine/backend/sdl/SdlHandles.h"

#include <map>
#include <utility>

namespace engine {

class TextureLooks {
public:
    explicit TextureLooks(SDL_Renderer* renderer) : renderer(renderer) {}

    SDL_Texture* Find(SDL_Texture* source, TextureLook look);

private:
    TextureHandle Make(SDL_Texture* source, TextureLook look);

    SDL_Renderer* renderer;
    std::map<std::pair<SDL_Texture*, TextureLook>, TextureHandle> made;
    bool failed = false;
};

} // namespace engine
