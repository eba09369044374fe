#pragma once
// OpenTlsStream: TLS (OpenSSL) over a request's connected socket, as a ByteStream, once its handshake is made.
// - The server's certificate must chain to `caBundle` (the TLS library's default paths when it is empty or no such
//   file) and name `host`, a DNS name or an address; a name also goes to the server as SNI. TLS 1.2 at least.
// - A failed handshake is Tls, unless the deadline (Timeout) or a stop (Canceled) ended it; afterwards a TLS fault
//   is Tls and a broken connection Connection.
// - A close without TLS's closing notice reads as the end of the stream: the reply's own framing tells a cut body.
// - Every wait goes through the request's SocketWait; the socket stays its owner's.
#include "engine/net/ByteStream.h"
#include "engine/net/HttpResponse.h"
#include "engine/net/SocketWait.h"

#include <memory>
#include <string>
#include <variant>

namespace engine {

std::variant<std::unique_ptr<ByteStream>, HttpResponse>
OpenTlsStream(int socket, const std::string& host, const std::string& caBundle, const SocketWait& wait);

} // namespace engine
