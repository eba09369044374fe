/*
 * Blocks in one ppoll on the stop descriptor and the connection together, for no longer than the
 * time left to a fixed deadline, and turns each way of giving up into an HttpResponse.
 */
#include "engine/net/SocketWait.h"

#include "engine/net/SocketFd.h"

#include <fmt/format.h>

#include <cerrno>
#include <poll.h>

namespace engine {

namespace {

timespec ToTimespec(std::chrono::nanoseconds span) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(span);
    return timespec{static_cast<time_t>(seconds.count()), static_cast<long>((span - seconds).count())};
}

} // namespace

SocketWait::SocketWait(int stopFd, Clock::time_point deadlineAt, std::chrono::milliseconds deadline)
    : stopFd(stopFd), deadlineAt(deadlineAt), deadline(deadline) {}

std::optional<HttpResponse> SocketWait::Until(int fd, short events) const {
    while (true) {
        const auto left = deadlineAt - Clock::now();
        if (left <= Clock::duration::zero()) return TimedOut();
        // ppoll skips a negative descriptor and leaves its revents 0, so the same array serves a
        // check without a socket.
        pollfd watched[2] = {{stopFd, POLLIN, 0}, {fd, events, 0}};
        const timespec wait = fd < 0 ? timespec{0, 0} : ToTimespec(left);
        const int ready = ::ppoll(watched, 2, &wait, nullptr);
        if (ready < 0 && errno != EINTR) return HttpFailure(HttpError::Connection, "poll: " + SystemErrorText(errno));
        // Looked at before the socket, so a stop wins when both are ready. With a socket given, a
        // signal or a time-out leaves both revents 0 and the loop checks the deadline anew.
        if (watched[0].revents != 0) return HttpFailure(HttpError::Canceled, "stopped");
        if (fd < 0 || watched[1].revents != 0) return std::nullopt;
    }
}

HttpResponse SocketWait::TimedOut() const {
    return HttpFailure(HttpError::Timeout, fmt::format("no complete reply within {} ms", deadline.count()));
}

} // namespace engine
