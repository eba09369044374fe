/*
 * Runs the game in an SDL window. Open starts the libraries, window and renderer in turn, and
 * gives up at the first that fails. In each frame PollEvents turns SDL events into Input calls and
 * state flags, and Present lists the frame's primitives, paints, shows and paces them. The flags
 * link the two: window events decide the pace, and a quit from either side is read through
 * QuitRequested. The primitive list outlives Present so that SaveFrame can paint the same picture
 * again.
 */
#include "engine/backend/sdl/SdlBackend.h"

#include "engine/backend/QuitSignals.h"
#include "engine/backend/sdl/AdvertCard.h"
#include "engine/backend/sdl/FontLocator.h"
#include "engine/backend/sdl/MessageCard.h"
#include "engine/backend/sdl/Screenshot.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"

#include <cstdlib>

namespace engine {

namespace {

constexpr double framesPerSecond = 60.0;
constexpr double framesPerSecondAway = 10.0;
constexpr int mousePointer = 0;
// Far outside the design space, so a pointer put here is over nothing in it.
constexpr ScreenPoint offScreen{-1e4f, -1e4f};
// How soon a quit signal ends the message card.
constexpr int kSignalPollMs = 50;

void CannotOpen(const std::string& why) {
    Log::Error("The game window could not be opened ({}); run with --headless for the game without a window.", why);
}

// A variable set to an empty string counts as not set.
bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// The drivers of the desktops this session names, in SDL's own order of preference.
std::string DesktopVideoDrivers() {
    // Only WAYLAND_DISPLAY set gives "wayland"; both set, or neither, gives "x11,wayland", and SDL
    // tries the names from left to right.
    std::string drivers;
    if (IsSet("DISPLAY")) drivers = "x11";
    if (IsSet("WAYLAND_DISPLAY")) drivers += drivers.empty() ? "wayland" : ",wayland";
    return drivers.empty() ? "x11,wayland" : drivers;
}

ScreenSize UsableDisplayArea() {
    // The starting values are the fallback when the display cannot be asked.
    SDL_Rect usable{0, 0, 1280, 720};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) Log::Warn("display size unknown ({})", SDL_GetError());
    return {usable.w, usable.h};
}

// The interface's screen space: the design size, origin lower left, y up.
ScreenPoint ToInterface(ScreenPoint design) {
    // With a design height of 1280, a point 100 below the top becomes y = 1180.
    return {design.x, designHeight - design.y};
}

// The handle is empty when the software renderer fails too; the reason is then in SDL_GetError.
RendererHandle CreateRenderer(SDL_Window* window) {
    RendererHandle renderer{SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)};
    if (!renderer) {
        Log::Info("no accelerated renderer ({}); drawing in software", SDL_GetError());
        renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    }
    return renderer;
}

} // namespace

std::unique_ptr<SdlBackend> SdlBackend::Open(Input& input, SdlBackendConfig config) {
    // A windowed game shares the desktop with a compositor like any other window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // An input method's whole composition, however long, in one event.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    // A desktop window, never the console or an invisible surface, unless SDL_VIDEODRIVER says otherwise.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, DesktopVideoDrivers().c_str(), SDL_HINT_DEFAULT);
    // The hints come first because SDL chooses its video driver while video starts. Declared
    // before the window and renderer, the libraries are also the last to go on an early return.
    auto libraries = std::make_unique<SdlLibraries>(SDL_INIT_VIDEO);
    if (!libraries->Ready()) {
        CannotOpen(libraries->Failure());
        return nullptr;
    }
    Log::Info("video: {}", SDL_GetCurrentVideoDriver());
    const ScreenSize size = FitWindowTo(UsableDisplayArea());
    WindowHandle window{SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         size.width, size.height, SDL_WINDOW_RESIZABLE)};
    if (!window) {
        CannotOpen(SDL_GetError());
        return nullptr;
    }
    // A quarter of the design size: 180 x 320 for 720 x 1280.
    SDL_SetWindowMinimumSize(window.get(), static_cast<int>(designWidth / 4), static_cast<int>(designHeight / 4));
    RendererHandle renderer = CreateRenderer(window.get());
    if (!renderer) {
        CannotOpen(SDL_GetError());
        return nullptr;
    }
    // The constructor is private, which std::make_unique could not call.
    return std::unique_ptr<SdlBackend>(
        new SdlBackend(input, std::move(config), std::move(libraries), std::move(window), std::move(renderer)));
}

// The members are destroyed in reverse order of declaration: painter, renderer, window and then
// libraries. Keep that order in the class, since each needs the ones declared before it.
SdlBackend::SdlBackend(Input& input, SdlBackendConfig config, std::unique_ptr<SdlLibraries> libraries,
                       WindowHandle window, RendererHandle renderer)
    : input(input), config(std::move(config)), libraries(std::move(libraries)), window(std::move(window)),
      renderer(std::move(renderer)) {
    // The parameter `config` has been moved from by now, so the member is read through `this`.
    const auto font = FindTextFont(this->config.fontFile);
    if (font) Log::Info("text font: \"{}\"", font->string());
    painter = std::make_unique<SdlPainter>(this->renderer.get(), font);
    metrics = std::make_unique<ScopedFontMetrics>(font ? TtfFontMetrics::Open(*font) : nullptr);
}

// The input frame begins before anything is fed to it, and text input is matched to the game's
// wish before the queue is read. The whole queue is emptied on each call.
void SdlBackend::PollEvents() {
    input.BeginFrame();
    MatchTextInput();
    if (QuitSignals::Received()) quit = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            quit = true;
            break;
        case SDL_WINDOWEVENT:
            OnWindowEvent(event.window);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            // The check does work of its own: it also lets go of a press still held when the card
            // appears.
            if (!AdvertTakesTheMouse()) OnMouse(event);
            break;
        case SDL_MOUSEWHEEL:
            if (AdvertTakesTheMouse()) break;
            // A flipped wheel reports the opposite sign; turning it back gives the same direction
            // on either setting.
            input.FeedScroll(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY
                                                                             : event.wheel.preciseY);
            break;
        case SDL_KEYDOWN:
            OnKey(event.key);
            break;
        case SDL_TEXTINPUT:
            if (input.Text().Wanted()) input.Text().FeedText(event.text.text);
            break;
        case SDL_TEXTEDITING:
            if (input.Text().Wanted()) input.Text().FeedComposition(event.edit.text);
            break;
        case SDL_TEXTEDITING_EXT:
            if (input.Text().Wanted()) input.Text().FeedComposition(event.editExt.text ? event.editExt.text : "");
            // SDL hands this text over to the receiver, so it is freed even when no field wants
            // it.
            SDL_free(event.editExt.text);
            break;
        default:
            break;
        }
    }
}

void SdlBackend::MatchTextInput() {
    const bool wanted = input.Text().Wanted();
    // SDL is called only when its state differs from what the game wants, not on every frame.
    if (wanted == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (wanted)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

void SdlBackend::OnKey(const SDL_KeyboardEvent& key) {
    // While a field takes typing, every key is the field's.
    if (!input.Text().Wanted()) {
        // Key repeats are ignored, or holding F11 would keep switching back and forth.
        if (key.keysym.sym == SDLK_F11 && key.repeat == 0) ToggleFullscreen();
        return;
    }
    // Backspace takes repeats, so holding it goes on deleting, while a held Enter counts once.
    if (key.keysym.sym == SDLK_BACKSPACE) input.Text().FeedKey(TextKey::Backspace);
    const bool enter = key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER;
    if (enter && key.repeat == 0) input.Text().FeedKey(TextKey::Enter);
}

void SdlBackend::OnWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // The release may come to another window.
        if (pointerHeld) {
            input.FeedPointerUp(mousePointer, pointerAt);
            pointerHeld = false;
        }
        break;
    case SDL_WINDOWEVENT_HIDDEN:
        hidden = true;
        break;
    case SDL_WINDOWEVENT_SHOWN:
        hidden = false;
        break;
    // A press held across the window's edge keeps its pointer, so a drag can go on outside.
    case SDL_WINDOWEVENT_LEAVE:
        // Nothing stays hovered by a mouse that went elsewhere.
        if (!pointerHeld) input.FeedPointerMove(mousePointer, offScreen);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        minimised = true;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    // A minimised window may come back maximised, so either event ends the minimised state.
    case SDL_WINDOWEVENT_MAXIMIZED:
        minimised = false;
        break;
    case SDL_WINDOWEVENT_CLOSE:
        quit = true;
        break;
    default:
        break;
    }
}

void SdlBackend::OnMouse(const SDL_Event& event) {
    // Taken anew for each event, so a resize counts from the next mouse event on.
    const Letterbox letterbox = CurrentLetterbox();
    if (event.type == SDL_MOUSEMOTION) {
        pointerAt =
            ToInterface(letterbox.ToDesign({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}));
        input.FeedPointerMove(mousePointer, pointerAt);
        return;
    }
    // Other buttons neither press nor release the pointer, nor change its remembered place.
    if (event.button.button != SDL_BUTTON_LEFT) return;
    pointerAt =
        ToInterface(letterbox.ToDesign({static_cast<float>(event.button.x), static_cast<float>(event.button.y)}));
    // Remembered so that losing focus, or an advert appearing, can end the press without a button
    // event.
    pointerHeld = event.type == SDL_MOUSEBUTTONDOWN;
    if (pointerHeld)
        input.FeedPointerDown(mousePointer, pointerAt);
    else
        input.FeedPointerUp(mousePointer, pointerAt);
}

std::optional<AdvertCaption> SdlBackend::AdvertShown() const {
    return config.advertCard ? config.advertCard() : std::nullopt;
}

bool SdlBackend::AdvertTakesTheMouse() {
    if (!AdvertShown()) return false;
    if (pointerHeld) {
        // The pointer moves away before it is lifted, so the release does not land on what was
        // pressed. Clearing the flag makes this happen once per press.
        input.FeedPointerMove(mousePointer, offScreen);
        input.FeedPointerUp(mousePointer, offScreen);
        pointerHeld = false;
    }
    return true;
}

void SdlBackend::ToggleFullscreen() {
    // SDL's desktop full-screen value includes the plain full-screen bit, so either kind counts as
    // full.
    const bool full = (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        Log::Warn("full screen could not be toggled ({})", SDL_GetError());
}

bool SdlBackend::HasFocus() const {
    return !hidden && !minimised;
}

bool SdlBackend::QuitRequested() const {
    return quit;
}

ScreenSize SdlBackend::Screen() const {
    return {static_cast<int>(designWidth), static_cast<int>(designHeight)};
}

Letterbox SdlBackend::CurrentLetterbox() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    return Letterbox(width, height);
}

Uint32 SdlBackend::WindowId() const {
    return SDL_GetWindowID(window.get());
}

// Relies on the list left by the last Present, or by ShowMessageInWindow, which replaces it. The
// repainted picture is saved but not presented.
bool SdlBackend::SaveFrame(const std::string& file) {
    // What was presented may be gone from the renderer: the same primitives are painted again.
    painter->Paint(primitives, CurrentLetterbox());
    return SaveScreenshot(renderer.get(), file);
}

void SdlBackend::ShowMessage(const std::string& line) {
    if (config.showMessage) return config.showMessage(line);
    ShowMessageInWindow(line);
}

// The system's box is not used: SDL waits for the process that draws it through every signal, so a quit signal
// could not end the program while it shows.
void SdlBackend::ShowMessageInWindow(const std::string& line) {
    // Blocks until the card is dismissed and takes events straight from SDL, so Input gets none of
    // them. The quit flag stays as it was; ending the game is left to the caller.
    primitives.clear();
    AddMessageCard(primitives, line);
    for (SDL_Event event;;) {
        // Painted again after every event, so the card follows a resize or an uncovered window.
        painter->Paint(primitives, CurrentLetterbox());
        SDL_RenderPresent(renderer.get());
        // Each wait lasts at most 50 ms, so a quit signal is noticed even when no event comes.
        while (!SDL_WaitEventTimeout(&event, kSignalPollMs))
            if (QuitSignals::Received()) return;
        if (QuitSignals::Received()) return;
        const bool closed =
            event.type == SDL_QUIT || (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE);
        if (closed || event.type == SDL_KEYDOWN || event.type == SDL_MOUSEBUTTONUP) return;
    }
}

void SdlBackend::Present(World& world) {
    primitives.clear();
    if (config.painter) config.painter(world, primitives);
    // Added after the game's own primitives: the list is drawn in order, so the card lies on top.
    if (const auto caption = AdvertShown()) AddAdvertCard(primitives, *caption);
    painter->Paint(primitives, CurrentLetterbox());
    // Counted before the comparison, so frame 1 is the first one presented.
    ++presented;
    const bool takingScreenshot = !config.screenshotFile.empty();
    if (takingScreenshot && presented == config.screenshotFrame) {
        // Saved before SDL_RenderPresent, after which the drawn pixels may be gone. The game quits
        // even if saving failed, and the flag tells the caller.
        screenshotFailed = !SaveScreenshot(renderer.get(), config.screenshotFile);
        quit = true;
    }
    SDL_RenderPresent(renderer.get());
    const double paced = pacer.EndFrame(HasFocus() ? framesPerSecond : framesPerSecondAway);
    // The pacer still runs while a screenshot is wanted, but its measured time is replaced by a
    // fixed step, so the game's time does not depend on the machine's speed.
    frameSeconds = takingScreenshot ? 1.0 / framesPerSecond : paced;
}

} // namespace engine
