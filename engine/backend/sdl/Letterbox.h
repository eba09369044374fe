#pragma once
// Letterbox: where the 720 × 1280 design space sits in a window of any size.
// - The design space keeps its aspect ratio: it is scaled to fit and centred, with bars where the window has room to
// spare.
// - ToDesign and ToWindow are inverses; points on the bars map outside the design space.
// - FitWindowTo leaves room for the window's frame and the desktop's panels.
#include "engine/backend/Backend.h"
#include "engine/input/Input.h"

namespace engine {

inline constexpr float designWidth = 720.0f;
inline constexpr float designHeight = 1280.0f;

struct WindowPoint {
    float x = 0.0f;
    float y = 0.0f;
};

// In window pixels.
struct WindowArea {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

class Letterbox {
public:
    Letterbox(int windowWidth, int windowHeight);

    // Window pixels per design pixel.
    float Scale() const { return scale; }
    WindowArea Area() const { return area; }
    ScreenPoint ToDesign(WindowPoint at) const;
    WindowPoint ToWindow(ScreenPoint at) const;

private:
    float scale;
    WindowArea area;
};

// The window size a game starts at: the design space scaled to fill most of the usable part of the display.
ScreenSize FitWindowTo(ScreenSize usable);

} // namespace engine
