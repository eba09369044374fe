#pragma once
// OtherRunningCopy: another process holding a save open, as a second running copy of the game would.
// - The process opens the store and holds it until this object goes (then it is killed, never closing the store).
// - It is a process of its own: POSIX drops a process's file locks when it closes any descriptor of the file, so a
//   holder inside the test's own process would let go the moment the test reads the file.
#include <sys/types.h>

#include <filesystem>

namespace testing_support {

class OtherRunningCopy {
public:
    explicit OtherRunningCopy(const std::filesystem::path& save);
    ~OtherRunningCopy();
    OtherRunningCopy(const OtherRunningCopy&) = delete;
    OtherRunningCopy& operator=(const OtherRunningCopy&) = delete;

    // True once the process has the store open.
    bool Holds() const { return holds; }

private:
    pid_t child = -1;
    bool holds = false;
};

} // namespace testing_support
