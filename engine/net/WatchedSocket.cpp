/*
 * Keeps a duplicate of another thread's socket to measure and cut the connection from outside. The
 * mutex is held through each whole operation, so `held` cannot be closed, and its number reused,
 * between the check and the system call.
 */
#include "engine/net/WatchedSocket.h"

// The kernel's own tcp_info: glibc's lacks the byte counts.
#include <linux/sockios.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>

namespace engine {

WatchedSocket::~WatchedSocket() {
    Release();
}

void WatchedSocket::Hold(int socket) {
    std::lock_guard lock(mutex);
    if (held >= 0) close(held);
    // A failed dup gives -1, the same as holding nothing.
    held = dup(socket);
}

void WatchedSocket::Release() {
    std::lock_guard lock(mutex);
    if (held >= 0) close(held);
    held = -1;
}

std::optional<std::uint64_t> WatchedSocket::Taken() {
    std::lock_guard lock(mutex);
    tcp_info info{};
    socklen_t length = sizeof(info);
    if (held < 0 || getsockopt(held, IPPROTO_TCP, TCP_INFO, &info, &length) != 0 ||
        length < offsetof(tcp_info, tcpi_bytes_received) + sizeof(info.tcpi_bytes_received))
        return std::nullopt;
    int waiting = 0;
    if (ioctl(held, SIOCINQ, &waiting) != 0 || waiting < 0) return std::nullopt;
    const auto received = static_cast<std::uint64_t>(info.tcpi_bytes_received);
    const auto unread = static_cast<std::uint64_t>(waiting);
    // Data may arrive between the two questions: 100 received and then 120 waiting gives 0, not a
    // wrapped difference.
    return received > unread ? received - unread : 0;
}

void WatchedSocket::Cut() {
    std::lock_guard lock(mutex);
    if (held < 0) return;
    sockaddr none{};
    none.sa_family = AF_UNSPEC; // dissolves the connection: a reset, not a close
    connect(held, &none, sizeof(none));
}

} // namespace engine
