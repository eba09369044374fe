#pragma once
// SocketWait: the one place a request's worker blocks on its connection.
// - Until(fd, events) returns nothing once `fd` is ready for `events` (POLLIN, POLLOUT) or has an error or hang-up
//   for the next call to report; else the failure: Timeout once the deadline has passed, even while the socket is
//   ready (a reply still arriving then is too late), and Canceled as soon as the stop descriptor is readable (it
//   stays readable once stopped, so a stop that came before the wait counts).
// - With a negative `fd` it only looks at the deadline and the stop, without waiting.
#include "engine/net/HttpResponse.h"

#include <chrono>
#include <optional>

namespace engine {

class SocketWait {
public:
    using Clock = std::chrono::steady_clock;

    SocketWait(int stopFd, Clock::time_point deadlineAt, std::chrono::milliseconds deadline);

    std::optional<HttpResponse> Until(int fd, short events) const;
    HttpResponse TimedOut() const;

private:
    int stopFd;
    Clock::time_point deadlineAt;
    std::chrono::milliseconds deadline;
};

} // namespace engine
