#pragma once
// XvfbDisplay: a private virtual X server for window tests, on a display number it picks itself, stopped
// with the object (or when the test process dies).
// - Started() is false when no server could start (Xvfb missing); Failure() says why.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace testing_support {

class XvfbDisplay {
public:
    XvfbDisplay() {
        int fds[2];
        if (pipe(fds) != 0) {
            failure = "no pipe";
            return;
        }
        pid = fork();
        if (pid == 0) RunServer(fds[0], fds[1]);
        close(fds[1]);
        if (pid < 0)
            failure = "no fork";
        else
            ReadDisplay(fds[0]);
        close(fds[0]);
    }
    ~XvfbDisplay() {
        if (pid <= 0) return;
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    bool Started() const { return !name.empty(); }
    const std::string& Name() const { return name; }
    const std::string& Failure() const { return failure; }

private:
    [[noreturn]] static void RunServer(int readEnd, int writeEnd) {
        close(readEnd);
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        const std::string fd = std::to_string(writeEnd);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }

    // The server writes its display number and a new line once it accepts clients.
    void ReadDisplay(int readEnd) {
        std::string number;
        pollfd wait{readEnd, POLLIN, 0};
        char c = 0;
        while (poll(&wait, 1, 20000) > 0 && read(readEnd, &c, 1) == 1 && c != '\n')
            number += c;
        if (c == '\n' && !number.empty())
            name = ":" + number;
        else
            failure = "Xvfb did not start (is the xvfb package installed?)";
    }

    pid_t pid = -1;
    std::string name;
    std::string failure;
};

} // namespace testing_support
