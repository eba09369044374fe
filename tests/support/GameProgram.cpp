/*
 * Puts together one shell command per run of the program and picks the progress lines out of what
 * it printed. The constructor opens the temporary home to every user, since a run under another
 * user id must still write its save there.
 */
#include "tests/support/GameProgram.h"

#include <unistd.h>

#include <sstream>

namespace testing_support {

GameProgram::GameProgram() {
    OpenToEveryone(home.Path());
}

ProgramRun GameProgram::Run(const std::string& arguments, const std::string& prefix, const std::filesystem::path& from,
                            const std::filesystem::path& program) const {
    const std::string folder = from.empty() ? "" : "cd " + Quoted(from) + " && ";
    // The home variables come before the prefix, so a prefix that is itself an env call adds to
    // them. Prefix and arguments go in unquoted: the shell splits them into words.
    return RunProgram(folder + "env HOME=" + Quoted(home.Path()) + " XDG_DATA_HOME=" + Quoted(home / "data") + " " +
                      prefix + " " + Quoted(program) + " " + arguments);
}

std::filesystem::path GameProgram::DataFolder() const {
    return home / "data" / "kelmar2";
}

std::filesystem::path GameProgram::Executable() {
    return std::filesystem::path(KELMAR2_BINARY_DIR) / "kelmar2";
}

std::string GameProgram::Unprivileged() {
    return geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups" : "";
}

void GameProgram::OpenToEveryone(const std::filesystem::path& folder) {
    using std::filesystem::perms;
    std::filesystem::permissions(folder, perms::all);
}

std::vector<std::string> ProgressLines(const ProgramRun& run) {
    std::vector<std::string> lines;
    std::istringstream text(run.output);
    for (std::string line; std::getline(text, line);) {
        const auto at = line.find(", scene ");
        // Cuts off whatever stands before "headless: "; a matching line must contain that text, as
        // substr throws on npos.
        if (at != std::string::npos) lines.push_back(line.substr(line.find("headless: ")));
    }
    return lines;
}

} // namespace testing_support
