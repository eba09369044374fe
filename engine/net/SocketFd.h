#pragma once
// SocketFd: a descriptor this code owns, closed when it goes; moves, never copies.
// SystemErrorText: the words for an errno value, the same on every thread.
#include <string>
#include <utility>

namespace engine {

class SocketFd {
public:
    explicit SocketFd(int fd = -1) : fd(fd) {}
    ~SocketFd();
    SocketFd(SocketFd&& other) noexcept : fd(std::exchange(other.fd, -1)) {}
    SocketFd& operator=(SocketFd&& other) noexcept;
    SocketFd(const SocketFd&) = delete;
    SocketFd& operator=(const SocketFd&) = delete;

    int Get() const { return fd; }
    explicit operator bool() const { return fd >= 0; }

private:
    int fd;
};

std::string SystemErrorText(int code);

} // namespace engine
