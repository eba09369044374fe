#pragma once
// ScreenPixels: reading what a window test's screenshot shows, and pressing on the window as a player would.
#include <SDL.h>

#include <cstddef>

namespace testing_support {

struct Pixel {
    int r, g, b;
};

Pixel PixelAt(SDL_Surface* surface, int x, int y);
// Colours told apart at 4 bits a channel, on a grid of every other pixel.
std::size_t DistinctColours(SDL_Surface* picture);
// Queues a left-button event (SDL_MOUSEBUTTONDOWN or SDL_MOUSEBUTTONUP) at window pixel (x, y).
void PushLeftButton(Uint32 type, Uint32 windowId, float x, float y);
// Queues a move of the mouse to window pixel (x, y), the left button held.
void PushDragTo(Uint32 windowId, float x, float y);
// Queues a turn of the wheel by `notches`, positive away from the player.
void PushWheel(Uint32 windowId, float notches);
// Queues a key press, as the window gets it.
void PushKey(Uint32 windowId, SDL_Keycode key);
// Queues typed text (SDL_TEXTINPUT), or an input method's composition (SDL_TEXTEDITING), at most 31 bytes.
void PushText(Uint32 windowId, const char* utf8);
void PushComposition(Uint32 windowId, const char* utf8);

} // namespace testing_support
