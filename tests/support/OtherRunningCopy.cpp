/*
 * Forks a child that opens the save and answers one byte, 'y' or 'n', over a pipe. The constructor
 * blocks until that answer, so Holds is settled once it returns.
 */
#include "tests/support/OtherRunningCopy.h"

#include "engine/store/SqlitePrefsStore.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

OtherRunningCopy::OtherRunningCopy(const std::filesystem::path& save) {
    int fds[2];
    if (pipe(fds) != 0) return;
    child = fork();
    if (child == 0) {
        close(fds[0]);
        const auto* store = new engine::SqlitePrefsStore(save); // never closed: the kill ends it
        const char answer = store->Unusable() ? 'n' : 'y';
        if (write(fds[1], &answer, 1) != 1) _exit(1);
        for (;;)
            pause();
    }
    close(fds[1]);
    char answer = 'n';
    // A failed fork, or a child that ends without answering, counts as not holding.
    holds = child > 0 && read(fds[0], &answer, 1) == 1 && answer == 'y';
    close(fds[0]);
}

OtherRunningCopy::~OtherRunningCopy() {
    // kill with -1 would signal every process it may reach, so without a child nothing is sent.
    if (child <= 0) return;
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

} // namespace testing_support
