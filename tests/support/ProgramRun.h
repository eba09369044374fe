#pragma once
// ProgramRun: runs a command line the suite builds itself and keeps what it printed (stdout and stderr together)
// and how it exited (-1 when it did not exit normally).
#include <filesystem>
#include <string>

namespace testing_support {

struct ProgramRun {
    int exitCode = -1;
    std::string output;
};

// Every path in `commandLine` is one this suite makes itself, quoted with Quoted; nothing comes from outside.
ProgramRun RunProgram(const std::string& commandLine);
std::string Quoted(const std::filesystem::path& path);

} // namespace testing_support
