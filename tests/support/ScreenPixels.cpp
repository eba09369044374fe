/*
 * Reads pixels out of an SDL surface, and queues made-up mouse, wheel, key and text events for a
 * later poll to pick up. Each event starts zeroed, so the fields not set here read as zero, and
 * carries the id of the window it is meant for.
 */
#include "tests/support/ScreenPixels.h"

#include <cstdint>
#include <cstring>
#include <set>

namespace testing_support {

// The point must lie inside the surface, counted from its top left; it is not checked here.
Pixel PixelAt(SDL_Surface* surface, int x, int y) {
    Uint32 value = 0;
    // Rows are stepped by the pitch, in bytes, because a row may be padded beyond its last pixel.
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    std::memcpy(&value, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
    Uint8 r, g, b;
    SDL_GetRGB(value, surface->format, &r, &g, &b);
    return {r, g, b};
}

std::size_t DistinctColours(SDL_Surface* picture) {
    std::set<int> colours;
    for (int y = 0; y < picture->h; y += 2) {
        for (int x = 0; x < picture->w; x += 2) {
            const Pixel p = PixelAt(picture, x, y);
            // Keeps the top four bits of each channel, packed as 0xRGB: (255, 128, 7) becomes
            // 0xF80, and so does (240, 143, 0), so the two count as one colour.
            colours.insert((p.r >> 4) << 8 | (p.g >> 4) << 4 | p.b >> 4);
        }
    }
    return colours.size();
}

void PushLeftButton(Uint32 type, Uint32 windowId, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.button.windowID = windowId;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = static_cast<Sint32>(x);
    event.button.y = static_cast<Sint32>(y);
    SDL_PushEvent(&event);
}

void PushDragTo(Uint32 windowId, float x, float y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = windowId;
    event.motion.state = SDL_BUTTON_LMASK;
    event.motion.x = static_cast<Sint32>(x);
    event.motion.y = static_cast<Sint32>(y);
    SDL_PushEvent(&event);
}

void PushWheel(Uint32 windowId, float notches) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.windowID = windowId;
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    // The whole-number field drops the fraction: half a notch gives 0 here, and only preciseY
    // keeps the 0.5.
    event.wheel.y = static_cast<Sint32>(notches);
    event.wheel.preciseY = notches;
    SDL_PushEvent(&event);
}

void PushKey(Uint32 windowId, SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.windowID = windowId;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    SDL_PushEvent(&event);
}

namespace {

// The typing events begin alike (window, then text), so one writes both.
void PushTyping(Uint32 type, Uint32 windowId, const char* utf8) {
    SDL_Event event{};
    event.type = type;
    event.text.windowID = windowId;
    SDL_strlcpy(event.text.text, utf8, sizeof(event.text.text));
    // Only the composing event has a length, counted in characters and not bytes: two characters
    // of three bytes each give 2, not 6.
    if (type == SDL_TEXTEDITING) event.edit.length = static_cast<Sint32>(SDL_utf8strlen(utf8));
    SDL_PushEvent(&event);
}

} // namespace

void PushText(Uint32 windowId, const char* utf8) {
    PushTyping(SDL_TEXTINPUT, windowId, utf8);
}

void PushComposition(Uint32 windowId, const char* utf8) {
    PushTyping(SDL_TEXTEDITING, windowId, utf8);
}

} // namespace testing_support
