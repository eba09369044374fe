#pragma once
// Input: the pointer and touch state of the current frame, and the keyboard's text (Text()).
// - The backend (or a test) calls BeginFrame() once a frame, then feeds that frame's events.
// - Down and up are edges of this frame: a press and a release that both came within one frame
//   are both seen, and the touch is listed once, as Ended.
// - Ended touches are listed for the frame they end in, then dropped at the next BeginFrame().
// - Positions are kept as fed, in the screen space the interface's hit tests use.
// - The wheel adds up over a frame: positive notches turn away from the player (scroll up).
// - BeginFrame also begins the text's frame.
#include "engine/input/TextInput.h"

#include <vector>

namespace engine {

struct ScreenPoint {
    float x = 0.0f;
    float y = 0.0f;
    bool operator==(const ScreenPoint&) const = default;
};

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int id = 0;
    ScreenPoint position;
    TouchPhase phase = TouchPhase::Stationary;
};

class Input {
public:
    // --- fed by the backend
    void BeginFrame();
    void FeedPointerDown(int pointer, ScreenPoint at);
    void FeedPointerMove(int pointer, ScreenPoint at);
    void FeedPointerUp(int pointer, ScreenPoint at);
    void FeedScroll(float notches);

    // --- read by the game
    // Where the last pointer event happened (a mouse moves without a press too).
    ScreenPoint PointerPosition() const { return position; }
    bool PointerDown() const { return downThisFrame; }
    bool PointerUp() const { return upThisFrame; }
    bool PointerHeld() const;
    float ScrollDelta() const { return scroll; }
    int TouchCount() const { return static_cast<int>(touches.size()); }
    // In the order the touches began.
    std::vector<Touch> Touches() const;

    TextInput& Text() { return text; }
    const TextInput& Text() const { return text; }

private:
    struct TouchState {
        int id;
        ScreenPoint position;
        bool held = true;
        bool began = true;
        bool moved = false;
    };

    TouchState* Find(int pointer);

    std::vector<TouchState> touches;
    ScreenPoint position;
    bool downThisFrame = false;
    bool upThisFrame = false;
    float scroll = 0.0f;
    TextInput text;
};

} // namespace engine
