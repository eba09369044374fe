/*
 * Paints engine primitives into memory and reads the result back for assertions. The constructor
 * builds a surface, a software renderer on it, a letterbox of the same size and a painter. Paint
 * sends primitives through the painter, after which At and Find map design coordinates to the
 * window and read the surface's pixels directly. Near and Lit are colour tests for those pixels.
 * Ready says whether the libraries and the renderer came up, so a test asserts it before painting.
 */
#pragma once
// SoftwareTarget: an SDL software renderer drawing into a memory surface, so painting is tested without a
// display. Pixels and ink are read back in design pixels through the target's letterbox.
#include "engine/backend/sdl/FontLocator.h"
#include "engine/backend/sdl/Letterbox.h"
#include "engine/backend/sdl/Primitives.h"
#include "engine/backend/sdl/SdlHandles.h"
#include "engine/backend/sdl/SdlLibraries.h"
#include "engine/backend/sdl/SdlPainter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>

namespace testing_support {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

// Design-pixel bounds of the pixels that matched; empty when none did.
struct Ink {
    // The bounds start inside out so that the first match replaces all four. With no match they
    // stay that way and Width is negative, so check count first.
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    int count = 0;
    float Width() const { return right - left; }
    float Height() const { return bottom - top; }
};

// The tolerance is inclusive and applies to each channel alone: 100 matches 106 but not 107.
inline bool Near(Rgb pixel, Rgb expected, int tolerance = 6) {
    return std::abs(pixel.r - expected.r) <= tolerance && std::abs(pixel.g - expected.g) <= tolerance &&
           std::abs(pixel.b - expected.b) <= tolerance;
}

class SoftwareTarget {
public:
    SoftwareTarget(int width, int height)
        : libraries(0), surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(surface.get())), letterbox(width, height) {
        painter = std::make_unique<engine::SdlPainter>(renderer.get(), engine::FindTextFont({}));
    }

    bool Ready() const { return libraries.Ready() && renderer != nullptr; }
    SDL_Renderer* Renderer() const { return renderer.get(); }
    const engine::SdlPainter& Painter() const { return *painter; }
    const engine::Letterbox& Box() const { return letterbox; }

    void Paint(const engine::PrimitiveList& primitives) {
        painter->Paint(primitives, letterbox);
        // SDL may queue render commands, so without the flush the surface could still hold the old
        // pixels when a test reads it.
        SDL_RenderFlush(renderer.get());
    }

    Rgb WindowPixel(int x, int y) const {
        // The pitch is in bytes and may be more than four times the width, so the row is found
        // before the cast to 32-bit pixels. The caller keeps x and y inside the surface.
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        const Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
        Uint8 r, g, b;
        SDL_GetRGB(value, surface->format, &r, &g, &b);
        return {r, g, b};
    }

    Rgb At(float designX, float designY) const {
        const engine::WindowPoint at = letterbox.ToWindow({designX, designY});
        return WindowPixel(static_cast<int>(at.x), static_cast<int>(at.y));
    }

    Ink Find(const engine::DesignRect& within, const std::function<bool(Rgb)>& matches) const {
        Ink ink;
        const engine::WindowPoint from = letterbox.ToWindow({within.x, within.y});
        const engine::WindowPoint to = letterbox.ToWindow({within.x + within.width, within.y + within.height});
        // The scan is clamped to the surface, and the right and bottom edges are exclusive.
        for (int y = std::max(0, static_cast<int>(from.y)); y < std::min(surface->h, static_cast<int>(to.y)); ++y) {
            for (int x = std::max(0, static_cast<int>(from.x)); x < std::min(surface->w, static_cast<int>(to.x)); ++x) {
                if (!matches(WindowPixel(x, y))) continue;
                const engine::ScreenPoint p = letterbox.ToDesign({static_cast<float>(x), static_cast<float>(y)});
                ink.left = std::min(ink.left, p.x);
                ink.top = std::min(ink.top, p.y);
                ink.right = std::max(ink.right, p.x);
                ink.bottom = std::max(ink.bottom, p.y);
                ++ink.count;
            }
        }
        return ink;
    }

private:
    // Members are destroyed in reverse order: the painter goes before its renderer, the renderer
    // before its surface, and the libraries last.
    engine::SdlLibraries libraries;
    engine::SurfaceHandle surface;
    engine::RendererHandle renderer;
    engine::Letterbox letterbox;
    std::unique_ptr<engine::SdlPainter> painter;
};

inline bool Lit(Rgb pixel) {
    return pixel.r + pixel.g + pixel.b > 200;
}

} // namespace testing_support
