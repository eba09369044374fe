/*
 * Paces frames with SDL's performance counter, measuring each from the end of the previous one.
 * The rate must be above zero.
 */
#include "engine/backend/sdl/FramePacer.h"

#include <SDL2/SDL.h>

#include <cmath>

namespace engine {

FramePacer::FramePacer() : last(Now()) {}

double FramePacer::Now() const {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

double FramePacer::EndFrame(double framesPerSecond) {
    const double due = last + 1.0 / framesPerSecond;
    const double early = due - Now();
    // Rounded down to whole milliseconds: 6.7 ms early asks for 6.
    if (early > 0.0) SDL_Delay(static_cast<Uint32>(std::floor(early * 1000.0)));
    const double now = Now();
    const double elapsed = now - last;
    last = now;
    return elapsed;
}

} // namespace engine
