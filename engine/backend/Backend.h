#pragma once
// Backend: what the frame loop needs from the outside world.
// - PollEvents gathers input and window events once a frame, before the frame runs.
// - HasFocus false means the player is away (window hidden, app in the background): no frame runs.
// - QuitRequested ends the loop after the current frame.
// - Present shows the finished frame.
namespace engine {

class World;

struct ScreenSize {
    int width = 0;
    int height = 0;
};

class Backend {
public:
    virtual ~Backend() = default;

    virtual void PollEvents() = 0;
    virtual bool HasFocus() const = 0;
    virtual bool QuitRequested() const = 0;
    virtual ScreenSize Screen() const = 0;
    virtual void Present(World& world) = 0;
};

} // namespace engine
