#pragma once
// GameProgram: the built kelmar2, run as a player would start it, with a home of its own.
// - Every run gets HOME and XDG_DATA_HOME inside a fresh temporary folder, so a run without --save writes its save
//   there (DataFolder()) and never the real one.
// - `prefix` goes before the program on the command line: more environment ("env DISPLAY=:1"), a wrapper
//   (Unprivileged()). `from` is the working folder (the suite's own when empty); `program` another copy of it.
// - Unprivileged(): a wrapper that runs the program as an ordinary user when the suite runs as root, so that file
//   permissions bind it as they bind a player; empty otherwise.
#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

class GameProgram {
public:
    GameProgram();

    ProgramRun Run(const std::string& arguments, const std::string& prefix = "", const std::filesystem::path& from = {},
                   const std::filesystem::path& program = Executable()) const;
    // Where the save and its files go without --save.
    std::filesystem::path DataFolder() const;
    const std::filesystem::path& Home() const { return home.Path(); }

    static std::filesystem::path Executable();
    static std::string Unprivileged();
    // Lets every user into `folder` (one of the suite's temporary folders) and write there.
    static void OpenToEveryone(const std::filesystem::path& folder);

private:
    TempFolder home;
};

// The progress lines ("headless: 30 s, scene MainScene, coins 3000") a headless run printed, without time stamps.
std::vector<std::string> ProgressLines(const ProgramRun& run);

} // namespace testing_support
