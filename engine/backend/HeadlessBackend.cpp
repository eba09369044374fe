/*
 * Stands in for a window with plain fields: setters change focus, quit and screen size, and the
 * loop reads them back. Presenting only counts the frame.
 */
#include "engine/backend/HeadlessBackend.h"

#include "engine/backend/QuitSignals.h"

namespace engine {

HeadlessBackend::HeadlessBackend(ScreenSize screen) : screen(screen) {}

void HeadlessBackend::PollEvents() {
    // A signal becomes a quit request at the next poll, not at once. Nothing here sets quit back
    // to false.
    if (QuitSignals::Received()) quit = true;
}

bool HeadlessBackend::HasFocus() const {
    return focus;
}

bool HeadlessBackend::QuitRequested() const {
    return quit;
}

ScreenSize HeadlessBackend::Screen() const {
    return screen;
}

void HeadlessBackend::Present(World&) {
    ++presented;
}

void HeadlessBackend::SetFocus(bool value) {
    focus = value;
}

void HeadlessBackend::RequestQuit() {
    quit = true;
}

void HeadlessBackend::SetScreen(ScreenSize size) {
    screen = size;
}

std::int64_t HeadlessBackend::PresentedFrames() const {
    return presented;
}

void HeadlessBackend::WatchSignals() {
    QuitSignals::Watch();
}

} // namespace engine
