#include "engine/platform/Screen.h"

#include "engine/platform/Log.h"

namespace engine {

Screen::Screen(int width, int height) : width(1), height(1) {
    SetSize(width, height);
}

int Screen::Width() const {
    return width;
}

int Screen::Height() const {
    return height;
}

// A zero or negative size (a minimised window) would divide by zero in every aspect test; the last size stays.
void Screen::SetSize(int newWidth, int newHeight) {
    if (newWidth <= 0 || newHeight <= 0) {
        Log::Warn("screen size {}x{} ignored; keeping {}x{}", newWidth, newHeight, width, height);
        return;
    }
    width = newWidth;
    height = newHeight;
}

SleepTimeout Screen::GetSleepTimeout() const {
    return sleepTimeout;
}

void Screen::SetSleepTimeout(SleepTimeout timeout) {
    sleepTimeout = timeout;
}

} // namespace engine
