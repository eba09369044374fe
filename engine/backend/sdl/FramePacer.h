#pragma once
// FramePacer: holds the window to a frame rate when the display's vertical sync does not.
// - EndFrame sleeps until the frame's share of a second has passed since the last EndFrame (or since
//   construction), then gives the real seconds that passed.
namespace engine {

class FramePacer {
public:
    FramePacer();

    double EndFrame(double framesPerSecond);

private:
    double Now() const;

    double last;
};

} // namespace engine
