#pragma once
// SdlLibraries: SDL with the given subsystems, SDL_ttf and SDL_image started for the life of the object.
// - Ready() is false when any of them failed; Failure() says why. Whatever started is shut down again.
#include <SDL2/SDL.h>

#include <string>

namespace engine {

class SdlLibraries {
public:
    explicit SdlLibraries(Uint32 subsystems);
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;

    bool Ready() const { return failure.empty(); }
    const std::string& Failure() const { return failure; }

private:
    Uint32 subsystems;
    bool sdl = false;
    bool ttf = false;
    bool image = false;
    std::string failure;
};

} // namespace engine
