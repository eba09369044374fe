#include "engine/net/SocketFd.h"

#include <string.h>
#include <unistd.h>

namespace engine {

SocketFd::~SocketFd() {
    if (fd >= 0) ::close(fd);
}

SocketFd& SocketFd::operator=(SocketFd&& other) noexcept {
    if (this != &other) {
        if (fd >= 0) ::close(fd);
        fd = std::exchange(other.fd, -1);
    }
    return *this;
}

std::string SystemErrorText(int code) {
    // strerror's buffer may be shared between threads; this table is not.
    const char* text = ::strerrordesc_np(code);
    return text ? text : "error " + std::to_string(code);
}

} // namespace engine
