// kelmar2: the command line, the game data, then the game.
#include "app/CommandLine.h"
#include "app/DesktopGame.h"
#include "app/ResourcesFolder.h"
#include "engine/backend/Launch.h"
#include "engine/platform/Log.h"
#include "engine/platform/ProgramExit.h"

#include <functional>
#include <iostream>

int main(int argc, char** argv) {
    CommandLine command = CommandLine::Parse(argc, argv);
    // Without options there is nothing to launch: text with exit code 0 goes to standard output,
    // other text is logged as an error.
    if (!command.options) {
        if (command.exitCode == 0)
            std::cout << command.text;
        else
            engine::Log::Error("{}", command.text);
        return command.exitCode;
    }
    engine::LaunchOptions& options = *command.options;
    const ResourcesFolder resources = ResourcesFolder::Find(options.resourcesDir);
    if (resources.folder.empty()) {
        engine::Log::Error("{}", resources.refusal);
        return engine::ProgramExit::Refused;
    }
    // The launch reads the folder from the options, so the one found must be written back before
    // the game is made.
    options.resourcesDir = resources.folder;
    // The bound SetUp holds a pointer to this object, so it has to outlive the Launch call.
    DesktopGame game(options);
    return game.Finish(engine::Launch(options, std::bind_front(&DesktopGame::SetUp, &game), game.Extras()));
}
