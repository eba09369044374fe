/*
 * Runs a cpp-httplib server on a thread of its own, with every GET path going to one handler that
 * looks the path up in a route table. The test writes that table and the handler reads it under
 * one mutex, which also guards the stopping flag. Slow and silent routes wait on a condition
 * variable tied to that flag, so the destructor raises the flag first, then stops the server and
 * joins its thread.
 */
#include "tests/support/LoopbackHttpServer.h"

#include "tests/support/TempFolder.h"

// The Debian library is built with TLS support; its class layout depends on this.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#include <httplib.h>

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdio>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace testsupport {

namespace {

enum class RouteKind { Reply, SlowDrip, NeverAnswer };

// What one path answers: status, body and content type count only for Reply, the interval only for
// SlowDrip.
struct Route {
    RouteKind kind = RouteKind::Reply;
    int status = 200;
    std::string body;
    std::string contentType;
    std::chrono::milliseconds interval{0};
};

// OpenSSL objects need their own free functions, which these deleters let unique_ptr call, also
// when a later step throws.
struct KeyDeleter {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertificateDeleter {
    void operator()(X509* certificate) const { X509_free(certificate); }
};

// A self-signed certificate valid for an hour, for the address 127.0.0.1 only.
std::unique_ptr<X509, CertificateDeleter> SelfSigned(EVP_PKEY* key) {
    std::unique_ptr<X509, CertificateDeleter> certificate(X509_new());
    X509* x = certificate.get();
    // X.509 counts its versions from zero, so 2 means version 3, the one that may carry
    // extensions.
    X509_set_version(x, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x), 1);
    // Both times count from now in seconds; starting 60 back makes the certificate already valid
    // at its first use.
    X509_gmtime_adj(X509_getm_notBefore(x), -60);
    X509_gmtime_adj(X509_getm_notAfter(x), 3600);
    X509_set_pubkey(x, key);
    X509_NAME* name = X509_get_subject_name(x);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("kelmar2 test"), -1, -1,
                               0);
    // Issuer and subject being the same is what lets this one certificate serve as its own trust
    // root.
    X509_set_issuer_name(x, name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, x, x, nullptr, nullptr, 0);
    // A client that connects to an address checks it against an IP entry here, not against a DNS
    // name.
    X509_EXTENSION* altName = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "IP:127.0.0.1");
    // X509_add_ext stores a copy, so the extension made above is still ours to free.
    X509_add_ext(x, altName, -1);
    X509_EXTENSION_free(altName);
    if (X509_sign(x, key, EVP_sha256()) == 0) throw std::runtime_error("loopback server: could not sign");
    return certificate;
}

} // namespace

struct LoopbackHttpServer::Impl {
    testing_support::TempFolder directory;
    std::filesystem::path certificateFile;
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    int port = 0;
    std::string scheme = "http";

    // Guards `stopping` and `routes`. A wait on `stop` lets go of it, so other requests and Set go
    // on while a silent route sleeps.
    std::mutex mutex;
    std::condition_variable stop;
    bool stopping = false;
    std::map<std::string, Route> routes;

    // Makes key and certificate in memory and writes only the certificate to disk, for clients to
    // trust; the key never leaves the process.
    void MakeTlsServer() {
        std::unique_ptr<EVP_PKEY, KeyDeleter> key(EVP_EC_gen("P-256"));
        if (!key) throw std::runtime_error("loopback server: no key");
        auto certificate = SelfSigned(key.get());
        certificateFile = directory.Path() / "loopback.pem";
        std::FILE* out = std::fopen(certificateFile.c_str(), "w");
        bool written = out && PEM_write_X509(out, certificate.get()) == 1;
        if (out) std::fclose(out);
        if (!written) throw std::runtime_error("loopback server: could not write the certificate");
        // The TLS context takes its own references, so both objects may be freed when this method
        // ends.
        server = std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
        scheme = "https";
    }

    // Replaces any earlier route of the same path; a request already being handled keeps the copy
    // it took.
    void Set(const std::string& path, Route route) {
        std::lock_guard lock(mutex);
        routes[path] = std::move(route);
    }

    // True when the server is going away (the wait ended early).
    bool WaitOrStop(std::chrono::milliseconds interval) {
        std::unique_lock lock(mutex);
        // The predicate is checked under the lock before sleeping, so a stop raised earlier is
        // seen at once, and a spurious wake-up does not cut the interval short.
        return stop.wait_for(lock, interval, [this] { return stopping; });
    }

    void Handle(const httplib::Request& request, httplib::Response& response) {
        Route route;
        {
            std::lock_guard lock(mutex);
            auto found = routes.find(request.path);
            if (found == routes.end()) {
                response.status = 404;
                return;
            }
            // A copy, so the lock is free again before answering and a later Set cannot change
            // this answer midway.
            route = found->second;
        }
        switch (route.kind) {
        case RouteKind::Reply:
            response.status = route.status;
            response.set_content(route.body, route.contentType.c_str());
            break;
        case RouteKind::SlowDrip:
            // The provider runs after Handle has returned, so it captures the interval by value.
            // Each call waits once and sends one byte, about ten a second at 100 ms; false, on a
            // stop or a failed write, ends the response.
            response.set_chunked_content_provider(
                "text/plain", [this, interval = route.interval](std::size_t, httplib::DataSink& sink) {
                    return !WaitOrStop(interval) && sink.write("x", 1);
                });
            break;
        case RouteKind::NeverAnswer: {
            // Holds this request's thread until the destructor raises the flag; the 503 is set
            // only then.
            std::unique_lock lock(mutex);
            stop.wait(lock, [this] { return stopping; });
            response.status = 503;
            break;
        }
        }
    }
};

LoopbackHttpServer::LoopbackHttpServer(Transport transport) : impl(std::make_unique<Impl>()) {
    if (transport == Transport::Tls)
        impl->MakeTlsServer();
    else
        impl->server = std::make_unique<httplib::Server>();
    // Each connection closes after one answer, so no idle kept-alive connection occupies a worker
    // when the server stops.
    impl->server->set_keep_alive_max_count(1);
    impl->server->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        impl->Handle(request, response);
    });
    // Binding before the thread starts means the port is already known, and Url usable, when the
    // constructor returns.
    impl->port = impl->server->bind_to_any_port("127.0.0.1");
    if (impl->port <= 0) throw std::runtime_error("loopback server: no free port");
    impl->thread = std::thread([this] { impl->server->listen_after_bind(); });
    // A stop that comes before the server listens is lost, and the destructor would wait for ever.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!impl->server->is_running() && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackHttpServer::~LoopbackHttpServer() {
    {
        // Setting the flag under the mutex keeps a handler that has just checked it, but not yet
        // gone to sleep, from missing the wake-up.
        std::lock_guard lock(impl->mutex);
        impl->stopping = true;
    }
    impl->stop.notify_all();
    impl->server->stop();
    impl->thread.join();
}

int LoopbackHttpServer::Port() const {
    return impl->port;
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
    return impl->scheme + "://127.0.0.1:" + std::to_string(impl->port) + path;
}

const std::filesystem::path& LoopbackHttpServer::CertificateFile() const {
    return impl->certificateFile;
}

void LoopbackHttpServer::Reply(const std::string& path, int status, std::string body, std::string contentType) {
    impl->Set(path, Route{RouteKind::Reply, status, std::move(body), std::move(contentType), {}});
}

void LoopbackHttpServer::SlowDrip(const std::string& path, std::chrono::milliseconds interval) {
    impl->Set(path, Route{RouteKind::SlowDrip, 200, {}, {}, interval});
}

void LoopbackHttpServer::NeverAnswer(const std::string& path) {
    impl->Set(path, Route{RouteKind::NeverAnswer, 0, {}, {}, {}});
}

// The port is left at 0, so the system picks a free one; getsockname writes the choice back into
// `address`. The socket never listens and is closed before the number is returned.
int LoopbackHttpServer::UnusedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
                 ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    if (fd >= 0) ::close(fd);
    if (!bound) throw std::runtime_error("loopback server: no unused port");
    return ntohs(address.sin_port);
}

} // namespace testsupport
