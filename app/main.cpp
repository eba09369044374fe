// kelmar2: flags, settings, a backend, the frame loop.
#include "engine/platform/Log.h"

#include <CLI/CLI.hpp>

#include <cstdlib>

int main(int argc, char** argv) {
    CLI::App cli{"kelmar2: an idle business game"};
    bool headless = false;
    double seconds = 0;
    cli.add_flag("--headless", headless, "Run without a window");
    cli.add_option("--seconds", seconds, "Headless: seconds of game time to run, then exit")
        ->check(CLI::NonNegativeNumber);
    CLI11_PARSE(cli, argc, argv);

    if (!headless) {
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
            engine::Log::Error("No display found; run with --headless for the game without a window.");
            return 2;
        }
    }
    constexpr double step = 1.0 / 60.0;
    long frames = 0;
    for (double t = 0; t < seconds; t += step)
        ++frames;
    engine::Log::Info("ran {} frames", frames);
    return 0;
}
