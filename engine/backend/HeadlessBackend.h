#pragma once
// HeadlessBackend: no window. Focus, quit and the screen size are set by hand (tests) and by signals (a
// headless run ends on SIGINT, SIGTERM or SIGHUP once WatchSignals was called: QuitSignals).
#include "engine/backend/Backend.h"

#include <cstdint>

namespace engine {

class HeadlessBackend final : public Backend {
public:
    explicit HeadlessBackend(ScreenSize screen = {720, 1280});

    void PollEvents() override;
    bool HasFocus() const override;
    bool QuitRequested() const override;
    ScreenSize Screen() const override;
    void Present(World& world) override;

    void SetFocus(bool focus);
    void RequestQuit();
    void SetScreen(ScreenSize size);
    std::int64_t PresentedFrames() const;

    // Routes SIGINT, SIGTERM and SIGHUP to a quit request.
    static void WatchSignals();

private:
    ScreenSize screen;
    bool focus = true;
    bool quit = false;
    std::int64_t presented = 0;
};

} // namespace engine
