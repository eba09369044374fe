#pragma once
// Screenshot: what a renderer holds now (before it is presented), saved as a PNG file.
// - False, with a log line, when the pixels cannot be read or the file cannot be written.
#include <SDL2/SDL.h>

#include <string>

namespace engine {

bool SaveScreenshot(SDL_Renderer* renderer, const std::string& file);

} // namespace engine
