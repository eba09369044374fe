/*
 * Copies the renderer's current output into a surface and writes it as a PNG file. It must run
 * after drawing and before SDL_RenderPresent, which leaves the drawn contents undefined.
 */
#include "engine/backend/sdl/Screenshot.h"

#include "engine/backend/sdl/SdlHandles.h"
#include "engine/platform/Log.h"

#include <SDL2/SDL_image.h>

namespace engine {

bool SaveScreenshot(SDL_Renderer* renderer, const std::string& file) {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0) {
        Log::Error("screenshot: the window size is unknown ({})", SDL_GetError());
        return false;
    }
    // Three bytes a pixel, without alpha. Rows may be padded, so the read takes the surface's own
    // pitch rather than width times three.
    SurfaceHandle surface{SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24)};
    if (!surface ||
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch) != 0) {
        Log::Error("screenshot: the window's pixels could not be read ({})", SDL_GetError());
        return false;
    }
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        Log::Error("screenshot: \"{}\" could not be written ({})", file, IMG_GetError());
        return false;
    }
    Log::Info("screenshot saved to \"{}\" ({} x {})", file, width, height);
    return true;
}

} // namespace engine
