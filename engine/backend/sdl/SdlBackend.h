#pragma once
// SdlBackend: the game in a desktop window.
// - The window starts at the 720 × 1280 design size scaled to fit the display, and may be resized (or made
//   full screen with F11); the design space is letterboxed in it.
// - The mouse is the touch: left button down, moves and up reach Input as pointer 0, in the interface's
//   screen space (design pixels through the letterbox, origin lower left, y up). Losing focus while pressed
//   lifts the pointer where it was; the mouse leaving the window unpressed moves the pointer off screen.
//   The wheel reaches Input as scroll notches.
// - Typing: the system's text input (and input method) is on only while Input's text asks for it; then the
//   typed text, the input method's composition, Backspace and Enter reach it, and no key acts on the window
//   (F11 is the field's too). Otherwise F11 toggles full screen.
// - The window's font measures the interface's text while the backend lives.
// - The game has focus (the phone's foreground) while its window is shown and not minimised: a window that only
//   lost the keyboard focus to another plays on; minimised or hidden, the player has left. Closing the window
//   (or a signal of QuitSignals, once watched) is a quit request.
// - Present paints what the frame painter lists (and the advert card on top while one plays), then holds
//   the frame rate at 60 (a few frames a second while away).
// - The advert card is modal, as the phone's full-screen advert is: while it shows, the mouse (buttons, moves and
//   wheel) reaches nothing beneath it, and a press held as it appears is let go off screen, clicking nothing.
// - With a screenshot file set, the picture of frame N is saved, the game quits, and frames are exactly
//   1/60 s long, so pictures of the same run match.
// - SaveFrame saves the picture of the last presented frame at any time, and the game goes on.
// - ShowMessage tells the player why the game cannot go on: the window shows the line on a card (or the config
//   shows it its own way) until it is closed, a key is pressed, it is clicked or a quit signal arrives.
// - Screen() is the design size: every position the game sees is in design pixels.
//   Present's primitives, though, are in design pixels from the top left (see Primitives).
#include "engine/backend/Backend.h"
#include "engine/backend/Launch.h"
#include "engine/backend/sdl/FramePacer.h"
#include "engine/backend/sdl/Letterbox.h"
#include "engine/backend/sdl/Primitives.h"
#include "engine/backend/sdl/SdlHandles.h"
#include "engine/backend/sdl/SdlLibraries.h"
#include "engine/backend/sdl/SdlPainter.h"
#include "engine/backend/sdl/TtfFontMetrics.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class Input;

// Lists what the world shows this frame.
using FramePainter = std::function<void(World& world, PrimitiveList& primitives)>;

struct SdlBackendConfig {
    std::string title = "kelmar2";
    std::filesystem::path fontFile; // the `fonts.cjk` setting; empty: an installed CJK font
    std::string screenshotFile;     // empty: no screenshot
    int screenshotFrame = 1;
    FramePainter painter;
    std::function<std::optional<AdvertCaption>()> advertCard;
    std::function<void(const std::string& line)> showMessage; // empty: the card in the window
};

class SdlBackend final : public Backend {
public:
    // Nothing, after one log line naming --headless, when no window can be opened.
    static std::unique_ptr<SdlBackend> Open(Input& input, SdlBackendConfig config);

    void PollEvents() override;
    bool HasFocus() const override;
    bool QuitRequested() const override;
    ScreenSize Screen() const override;
    void Present(World& world) override;

    // The real length of the last presented frame.
    double FrameSeconds() const { return frameSeconds; }
    bool ScreenshotFailed() const { return screenshotFailed; }
    // False, with a log line, when the picture could not be saved.
    bool SaveFrame(const std::string& file);
    void ShowMessage(const std::string& line);
    void ShowMessageInWindow(const std::string& line);
    Letterbox CurrentLetterbox() const;
    Uint32 WindowId() const;
    const SdlPainter& Painter() const { return *painter; }

private:
    SdlBackend(Input& input, SdlBackendConfig config, std::unique_ptr<SdlLibraries> libraries, WindowHandle window,
               RendererHandle renderer);

    void OnWindowEvent(const SDL_WindowEvent& event);
    void OnMouse(const SDL_Event& event);
    void OnKey(const SDL_KeyboardEvent& key);
    // Turns the system's text input on or off as the game asks.
    void MatchTextInput();
    std::optional<AdvertCaption> AdvertShown() const;
    // True while the advert card takes the mouse; a press held as it comes is let go off screen.
    bool AdvertTakesTheMouse();
    void ToggleFullscreen();

    Input& input;
    SdlBackendConfig config;
    std::unique_ptr<SdlLibraries> libraries;
    WindowHandle window;
    RendererHandle renderer;
    std::unique_ptr<SdlPainter> painter;
    std::unique_ptr<ScopedFontMetrics> metrics;
    FramePacer pacer;
    PrimitiveList primitives;
    double frameSeconds = 1.0 / 60.0;
    int presented = 0;
    bool hidden = false;
    bool minimised = false;
    bool pointerHeld = false;
    ScreenPoint pointerAt;
    bool quit = false;
    bool screenshotFailed = false;
};

} // namespace engine
