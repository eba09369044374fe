#pragma once
// Screen: the size of what the game draws on, and whether the display may sleep while it runs.
// - The backend sets the size (the window's drawable size, or the headless size); everyone else reads it.
// - The sleep time-out is kept for the backend to apply; on the desktop it changes nothing by itself.
namespace engine {

enum class SleepTimeout {
    SystemSetting, // the display sleeps as the system says
    NeverSleep,    // keep the display on while the game runs
};

class Screen {
public:
    Screen(int width, int height);

    int Width() const;
    int Height() const;
    void SetSize(int width, int height);

    SleepTimeout GetSleepTimeout() const;
    void SetSleepTimeout(SleepTimeout timeout);

private:
    int width;
    int height;
    SleepTimeout sleepTimeout = SleepTimeout::SystemSetting;
};

} // namespace engine
