#pragma once
// TcpConnect: a TCP connection to host:port, opened within a request's wait.
// - Every address the name resolves to is tried in turn; the first that takes the connection is kept.
// - The socket is non-blocking and closed on exec; only the deadline or a stop cut a connect short.
// - Resolving the name cannot be woken: the system's resolver keeps its own time-outs, and the wait is looked at
//   as soon as it returns.
// - Failures are Connection (unresolved, refused, unreachable), else the wait's own.
#include "engine/net/HttpResponse.h"
#include "engine/net/SocketFd.h"
#include "engine/net/SocketWait.h"

#include <string>
#include <variant>

namespace engine {

std::variant<SocketFd, HttpResponse> TcpConnect(const std::string& host, int port, const SocketWait& wait);

} // namespace engine
