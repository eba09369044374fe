#pragma once
// ProgramExit: the game ending its own run, from anywhere on the main thread.
// - Quit(code) ends the run after the current frame; the process exits with `code`.
// - Refuse(line): the program cannot go on. The line is logged as an error once, the run ends after the current
//   frame (or before the first one) with exit code 2, and a window shows the line on a card before it closes
//   (a quit signal closes the card too).
// - The first request holds; later ones are ignored. Clear() starts a run with none (Launch does).
#include <optional>
#include <string>

namespace engine {

class ProgramExit {
public:
    static constexpr int Refused = 2;
    // The run ended with changes its save could not take.
    static constexpr int NotSaved = 3;

    static void Quit(int exitCode);
    static void Refuse(std::string line);
    static void Clear();

    static bool Requested();
    static int ExitCode(); // 0 while none was requested
    // The refusal's line; nothing after a plain Quit or none.
    static std::optional<std::string> Refusal();
};

} // namespace engine
