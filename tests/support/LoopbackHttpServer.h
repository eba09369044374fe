#pragma once
// LoopbackHttpServer: a real HTTP server on 127.0.0.1 for tests, on a free port, in its own thread.
// - Routes are set by the test at any time; a path with no route answers 404.
// - Slow and silent routes give up as soon as the server is destroyed, so the destructor never hangs.
// - With Transport::Tls it speaks HTTPS with a fresh self-signed certificate for the address 127.0.0.1 (and no
//   name), which no system bundle trusts; CertificateFile() names a bundle that does.
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace testsupport {

enum class Transport { Plain, Tls };

class LoopbackHttpServer {
public:
    explicit LoopbackHttpServer(Transport transport = Transport::Plain);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int Port() const;
    // "http://127.0.0.1:<port>" (https with TLS) followed by path.
    std::string Url(const std::string& path) const;
    // The certificate, as a CA bundle file; empty without TLS.
    const std::filesystem::path& CertificateFile() const;

    void Reply(const std::string& path, int status, std::string body, std::string contentType = "application/json");
    // Headers at once, then one body byte every interval, never ending.
    void SlowDrip(const std::string& path, std::chrono::milliseconds interval = std::chrono::milliseconds(100));
    // Accepts the request and never answers.
    void NeverAnswer(const std::string& path);

    // A port on 127.0.0.1 that nothing listens on (connections are refused).
    static int UnusedPort();

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace testsupport
