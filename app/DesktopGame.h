#pragma once
// DesktopGame: the game as the program assembles it for one launch, owned for as long as the world runs.
// - Made from the launch options (the resources folder already found): reads the settings once (resources/
//   settings.json under the user's file). It writes nothing.
// - SetUp is what Launch calls once the window (if any) is open. It checks the game data the game cannot do
//   without (EssentialFiles: those of every save before the save is opened, those of the save's first scene once
//   its values are known, before a save not made yet is made), then opens the SQLite save (the default place
//   unless --save). Missing or damaged essential data and a save the game may not use (not a regular file,
//   read-only, its folder read-only, in use by another running copy, written by a newer version) are refused:
//   one line naming the file and why, exit 2, and nothing on disk changes. Otherwise it seeds the random source
//   (--seed, else the system's entropy, logged so the run can be replayed), makes the desktop host and the
//   reminders in the save's folder and the game over them, installs the game with the backend's pointer and the
//   host's tick, adds the headless player when there is no window or the run takes a screenshot, and loads the
//   first scene.
// - While the save cannot be written, the main screen says so (SaveFailureNotice).
// - Finish, once the run has ended, saves a last time: when the save still cannot be written, one line says so
//   and the exit code is ProgramExit::NotSaved instead of the run's.
// - Extras: what the window needs of the settings and the desktop host (the font, the advert card).
#include "engine/backend/Launch.h"
#include "engine/input/Input.h"
#include "engine/platform/Settings.h"
#include "engine/scene/World.h"

#include <memory>

class DesktopGame {
public:
    explicit DesktopGame(const engine::LaunchOptions& options);
    ~DesktopGame();
    DesktopGame(const DesktopGame&) = delete;
    DesktopGame& operator=(const DesktopGame&) = delete;

    void SetUp(engine::World& world, const engine::LaunchOptions& options, engine::Input& input);
    // The program's exit code for a run that ended with `exitCode`.
    int Finish(int exitCode);
    engine::WindowExtras Extras() const;

private:
    struct Session;

    engine::Settings settings;
    std::unique_ptr<Session> session;
};
