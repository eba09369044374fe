#pragma once
// CommandLine: the program's flags, read into the launch options.
// - Every value is checked before anything runs: numbers must be plain finite numbers in their range ("--seconds
//   ten" is not a number; "--seed -1" and "--seed 1e23" are refused, never clamped), "--clock" must be a
//   "yyyy/MM/dd HH:mm:ss" time, and flags that belong to another mode (--seconds without --headless, --screenshot
//   with it) are refused, as are an empty file or folder name ("--save ''") and a value on a flag
//   ("--headless=0").
// - A refusal is one plain line, written with its range in plain figures, and the program exits 2.
// - --help gives the help text and exit 0.
#include "engine/backend/Launch.h"

#include <optional>
#include <string>

struct CommandLine {
    static constexpr double MaxSeconds = 1e9;
    static constexpr double MinTimeScale = 0.001;
    static constexpr double MaxTimeScale = 1000;

    std::optional<engine::LaunchOptions> options; // set when the game is to run
    std::string text;                             // otherwise the help, or the refusal's line
    int exitCode = 0;

    static CommandLine Parse(int argc, const char* const* argv);
};
