/*
 * Resolves a name and tries its addresses one after another until a connection stands. ConnectOne
 * starts each attempt without blocking and leaves the waiting to SocketWait; TcpConnect decides
 * from the kind of failure whether another address is worth trying.
 */
#include "engine/net/TcpConnect.h"

#include <fmt/format.h>

#include <cerrno>
#include <memory>
#include <netdb.h>
#include <optional>
#include <poll.h>
#include <sys/socket.h>

namespace engine {

namespace {

struct AddressesDeleter {
    void operator()(addrinfo* addresses) const { ::freeaddrinfo(addresses); }
};

HttpResponse Refused(int code) {
    return HttpFailure(HttpError::Connection, SystemErrorText(code));
}

// Nothing when `address` took the connection, else why not.
std::optional<HttpResponse> ConnectOne(const addrinfo& address, const SocketWait& wait, SocketFd& socket) {
    socket =
        SocketFd(::socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address.ai_protocol));
    if (!socket) return Refused(errno);
    if (::connect(socket.Get(), address.ai_addr, address.ai_addrlen) == 0) return std::nullopt;
    if (errno != EINPROGRESS) return Refused(errno);
    // EINPROGRESS means the attempt goes on in the background; the socket turns writable when it
    // is over, well or badly.
    if (auto failure = wait.Until(socket.Get(), POLLOUT)) return failure;
    int error = 0;
    socklen_t length = sizeof error;
    // Being writable does not tell success: SO_ERROR holds the outcome, 0 for a connection that
    // stands.
    if (::getsockopt(socket.Get(), SOL_SOCKET, SO_ERROR, &error, &length) != 0) error = errno;
    if (error != 0) return Refused(error);
    return std::nullopt;
}

} // namespace

std::variant<SocketFd, HttpResponse> TcpConnect(const std::string& host, int port, const SocketWait& wait) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const int resolved = ::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found);
    const std::unique_ptr<addrinfo, AddressesDeleter> addresses(found);
    // Checked before `resolved`, so a deadline or stop that came during the lookup is reported as
    // itself and not as a name that failed.
    if (auto failure = wait.Until(-1, 0)) return std::move(*failure);
    if (resolved != 0)
        return HttpFailure(HttpError::Connection,
                           fmt::format("could not resolve {}: {}", host, ::gai_strerror(resolved)));

    std::string problem = "no address";
    for (const addrinfo* address = addresses.get(); address; address = address->ai_next) {
        // A new owner for each address: a failed attempt's descriptor is closed before the next
        // one starts.
        SocketFd socket;
        auto failure = ConnectOne(*address, wait, socket);
        if (!failure) return socket;
        // Timeout and Canceled would end the next attempt just the same, so only Connection moves
        // on.
        if (failure->error != HttpError::Connection) return std::move(*failure);
        // Each failure replaces the one before, so the final message tells of the last address
        // tried.
        problem = std::move(failure->detail);
    }
    return HttpFailure(HttpError::Connection, fmt::format("could not connect to {}:{}: {}", host, port, problem));
}

} // namespace engine
