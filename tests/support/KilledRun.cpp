/*
 * Forks a child that runs the given play and reports one line over a pipe; the parent reads up to
 * the newline, sleeps, then kills and reaps it.
 */
#include "tests/support/KilledRun.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace testing_support {

std::string ReportThenKill(const std::function<void(int report)>& play, std::chrono::microseconds after) {
    int fds[2];
    if (pipe(fds) != 0) return "";
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        play(fds[1]);
        _exit(0);
    }
    // The parent must drop its own write end, or the read loop would never see the end of the pipe
    // when a child ends without a line.
    close(fds[1]);
    std::string line;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n')
        line += c;
    close(fds[0]);
    std::this_thread::sleep_for(after);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return line;
}

void Report(int report, const std::string& line) {
    const std::string text = line + "\n";
    if (write(report, text.data(), text.size()) != static_cast<ssize_t>(text.size())) _exit(1);
}

} // namespace testing_support
