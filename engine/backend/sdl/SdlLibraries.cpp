/*
 * Starts SDL, SDL_ttf and SDL_image in that order, stopping at the first failure and keeping its
 * message.
 */
#include "engine/backend/sdl/SdlLibraries.h"

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

namespace engine {

SdlLibraries::SdlLibraries(Uint32 subsystems) : subsystems(subsystems) {
    sdl = SDL_InitSubSystem(subsystems) == 0;
    if (!sdl) {
        failure = SDL_GetError();
        return;
    }
    ttf = TTF_Init() == 0;
    if (!ttf) {
        failure = TTF_GetError();
        return;
    }
    constexpr int formats = IMG_INIT_PNG | IMG_INIT_JPG;
    // Only PNG support is required; missing JPG support is not a failure.
    image = (IMG_Init(formats) & IMG_INIT_PNG) != 0;
    if (!image) failure = IMG_GetError();
}

SdlLibraries::~SdlLibraries() {
    // Closed in reverse order, and only what did start.
    if (image) IMG_Quit();
    if (ttf) TTF_Quit();
    if (sdl) SDL_QuitSubSystem(subsystems);
}

} // namespace engine
