/*
 * Reads and writes a socket by waiting on SocketWait and then making one call that cannot block.
 * Read gives what a single recv brings, 0 bytes being the peer's end of stream; Write goes on
 * until all is sent or something fails.
 */
#include "engine/net/SocketStream.h"

#include "engine/net/SocketFd.h"

#include <cerrno>
#include <poll.h>
#include <sys/socket.h>

namespace engine {

namespace {

bool TryAgain(int code) {
    return code == EAGAIN || code == EWOULDBLOCK || code == EINTR;
}

IoResult Broken(int code) {
    return {0, HttpFailure(HttpError::Connection, "the connection broke: " + SystemErrorText(code))};
}

} // namespace

IoResult SocketStream::Read(char* into, std::size_t most) {
    while (true) {
        if (auto failure = wait.Until(socket, POLLIN)) return {0, std::move(failure)};
        const ssize_t got = ::recv(socket, into, most, MSG_DONTWAIT);
        if (got >= 0) return {static_cast<std::size_t>(got), std::nullopt};
        // The readiness may be gone by now or a signal may cut in; going round looks at the
        // deadline and the stop again.
        if (!TryAgain(errno)) return Broken(errno);
    }
}

IoResult SocketStream::Write(const char* from, std::size_t length) {
    std::size_t sent = 0;
    while (sent < length) {
        if (auto failure = wait.Until(socket, POLLOUT)) return {sent, std::move(failure)};
        // MSG_NOSIGNAL makes a closed peer an EPIPE error here instead of a SIGPIPE that would end
        // the process.
        const ssize_t wrote = ::send(socket, from + sent, length - sent, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (wrote >= 0)
            sent += static_cast<std::size_t>(wrote);
        else if (!TryAgain(errno))
            return Broken(errno);
    }
    return {sent, std::nullopt};
}

} // namespace engine
