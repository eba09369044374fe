/*
 * Runs TLS over a connected socket it does not own. OpenTlsStream hands a stream out only after
 * Handshake has succeeded, so Read and Write can count on a session. All three go through Drive,
 * which repeats one OpenSSL call, waits on SocketWait for what that call needs, and leaves other
 * errors to Fault to put into words. The socket must be non-blocking, or a call could block inside
 * OpenSSL where neither the deadline nor a stop is seen.
 */
#include "engine/net/TlsStream.h"

#include "engine/net/SocketFd.h"

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509_vfy.h>

#include <arpa/inet.h>
#include <poll.h>

#include <cerrno>
#include <climits>
#include <filesystem>
#include <functional>
#include <system_error>

namespace engine {

namespace {

struct ContextDeleter {
    void operator()(SSL_CTX* context) const { SSL_CTX_free(context); }
};
struct SessionDeleter {
    void operator()(SSL* session) const { SSL_free(session); }
};

// The reason of the first error OpenSSL queued on this thread.
std::string QueuedError() {
    // Only peeks, so the queue stays as it was for whoever asks next.
    const char* reason = ERR_reason_error_string(ERR_peek_error());
    return reason ? reason : "unknown TLS error";
}

// Decides whether the host goes out as SNI, which carries DNS names and not addresses.
bool IsAddress(const std::string& host) {
    in_addr address{};
    return ::inet_pton(AF_INET, host.c_str(), &address) == 1;
}

// OpenSSL counts in int. A longer request is cut to INT_MAX: Write loops for the rest, and a read
// may bring less than asked anyway.
int Clamped(std::size_t length) {
    return static_cast<int>(std::min<std::size_t>(length, INT_MAX));
}

class TlsStream : public ByteStream {
public:
    TlsStream(int socket, const SocketWait& wait) : socket(socket), wait(wait) {}

    std::optional<HttpResponse> Handshake(const std::string& host, const std::string& caBundle);
    IoResult Read(char* into, std::size_t most) override;
    IoResult Write(const char* from, std::size_t length) override;

private:
    // Runs one OpenSSL call until it gives a positive count or fails, waiting for what it asks of the socket between
    // tries; 0 bytes and no failure at a clean end.
    IoResult Drive(const std::function<int()>& call, bool handshaking);
    HttpResponse Fault(int error, int code, bool handshaking) const;

    int socket;
    const SocketWait& wait;
    std::unique_ptr<SSL_CTX, ContextDeleter> context;
    std::unique_ptr<SSL, SessionDeleter> session;
};

std::optional<HttpResponse> TlsStream::Handshake(const std::string& host, const std::string& caBundle) {
    ERR_clear_error();
    context.reset(SSL_CTX_new(TLS_client_method()));
    if (!context) return HttpFailure(HttpError::Tls, "no TLS context: " + QueuedError());
    SSL_CTX_set_min_proto_version(context.get(), TLS1_2_VERSION);
    // Such a close then reaches Drive as SSL_ERROR_ZERO_RETURN, the same as a proper one.
    SSL_CTX_set_options(context.get(), SSL_OP_IGNORE_UNEXPECTED_EOF);
    // On a client this makes a certificate that does not verify end the handshake; SSL_set1_host
    // below makes the name part of that check.
    SSL_CTX_set_verify(context.get(), SSL_VERIFY_PEER, nullptr);
    std::error_code ignored;
    // The error_code form does not throw, so a path that cannot be looked at counts as no file and
    // the default paths are used. A file that exists but does not load is a failure, with no
    // falling back.
    const bool ownBundle = !caBundle.empty() && std::filesystem::is_regular_file(caBundle, ignored);
    const int loaded = ownBundle ? SSL_CTX_load_verify_locations(context.get(), caBundle.c_str(), nullptr)
                                 : SSL_CTX_set_default_verify_paths(context.get());
    if (loaded != 1) return HttpFailure(HttpError::Tls, "the trusted certificates could not be read: " + QueuedError());

    session.reset(SSL_new(context.get()));
    // SSL_set_fd leaves the descriptor open when the session is freed.
    if (!session || SSL_set_fd(session.get(), socket) != 1 || SSL_set1_host(session.get(), host.c_str()) != 1 ||
        (!IsAddress(host) && SSL_set_tlsext_host_name(session.get(), host.c_str()) != 1))
        return HttpFailure(HttpError::Tls, "no TLS session: " + QueuedError());
    return Drive([this] { return SSL_connect(session.get()); }, true).failure;
}

IoResult TlsStream::Read(char* into, std::size_t most) {
    return Drive([&] { return SSL_read(session.get(), into, Clamped(most)); }, false);
}

IoResult TlsStream::Write(const char* from, std::size_t length) {
    std::size_t sent = 0;
    while (sent < length) {
        // OpenSSL wants a write that must be retried to be repeated with the same data; `sent`
        // changes only after Drive returns, so each try inside it passes the same arguments.
        IoResult wrote = Drive([&] { return SSL_write(session.get(), from + sent, Clamped(length - sent)); }, false);
        if (wrote.failure) return wrote;
        // A clean end is no failure to Drive, but here bytes are still unsent, and without this
        // the loop would never finish.
        if (wrote.bytes == 0) return {sent, HttpFailure(HttpError::Connection, "the server closed the connection")};
        sent += wrote.bytes;
    }
    return {sent, std::nullopt};
}

IoResult TlsStream::Drive(const std::function<int()>& call, bool handshaking) {
    while (true) {
        // Needed on every turn, as a call may be served from bytes OpenSSL already holds and never
        // come to the socket wait below. For the same reason the call comes before that wait: such
        // bytes do not make the socket readable.
        if (auto failure = wait.Until(-1, 0)) return {0, std::move(failure)};
        // SSL_get_error also looks at this thread's error queue, so an old entry could make a mere
        // retry look like a fault. errno is cleared too, so that 0 afterwards means the system
        // gave no error.
        ERR_clear_error();
        errno = 0;
        const int result = call();
        if (result > 0) return {static_cast<std::size_t>(result), std::nullopt};
        const int error = SSL_get_error(session.get(), result);
        const int code = errno;
        if (error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE) {
            // What to wait for comes from the error and not from the call: a TLS read may have to
            // send first, and a write may have to receive.
            if (auto failure = wait.Until(socket, error == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT))
                return {0, std::move(failure)};
            continue;
        }
        // The end of the stream is a normal result for a read, but during the handshake it means
        // there is no connection.
        if (error == SSL_ERROR_ZERO_RETURN && !handshaking) return {0, std::nullopt};
        return {0, Fault(error, code, handshaking)};
    }
}

HttpResponse TlsStream::Fault(int error, int code, bool handshaking) const {
    // Asked first because the verification's own reason says more than the general error queued
    // with it.
    const long verified = SSL_get_verify_result(session.get());
    if (handshaking && verified != X509_V_OK)
        return HttpFailure(HttpError::Tls, std::string("the server's certificate was refused: ") +
                                               X509_verify_cert_error_string(verified));
    // With nothing queued by OpenSSL the fault lies in the socket: errno names it, and 0 means the
    // peer just closed.
    const bool broken = error == SSL_ERROR_SYSCALL && ERR_peek_error() == 0;
    const std::string what =
        broken ? (code != 0 ? SystemErrorText(code) : "the server closed the connection") : QueuedError();
    if (handshaking) return HttpFailure(HttpError::Tls, "the TLS handshake failed: " + what);
    return HttpFailure(broken ? HttpError::Connection : HttpError::Tls, "the TLS connection broke: " + what);
}

} // namespace

std::variant<std::unique_ptr<ByteStream>, HttpResponse>
OpenTlsStream(int socket, const std::string& host, const std::string& caBundle, const SocketWait& wait) {
    auto stream = std::make_unique<TlsStream>(socket, wait);
    if (auto failure = stream->Handshake(host, caBundle)) return std::move(*failure);
    return std::unique_ptr<ByteStream>(std::move(stream));
}

} // namespace engine
