/*
 * Runs the line through the shell with popen, reads its joined output to the end, then takes the
 * exit status from pclose.
 */
#include "tests/support/ProgramRun.h"

#include <sys/wait.h>

#include <cstdio>

namespace testing_support {

ProgramRun RunProgram(const std::string& commandLine) {
    ProgramRun run;
    const std::string command = commandLine + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        run.output.append(buffer, read);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Single quotes keep spaces and shell signs literal, so the path itself must hold no single quote.
std::string Quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

} // namespace testing_support
