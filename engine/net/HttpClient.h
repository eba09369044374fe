#pragma once
// HttpClient: GET requests on worker threads, answered on the main thread.
// - Every request ends in exactly one callback, on every path: a reply (any status), a bad address, a refused or
//   broken connection, a TLS failure, the deadline, or the client shutting down.
// - The deadline covers the whole request (resolve, connect, TLS, headers, body); a reply still trickling in when
//   it passes ends as Timeout, at the deadline.
// - The callback runs inside MainThreadQueue::Drain, never on a worker and never inside Get itself.
// - A request made with an owner token is dropped, not answered, once the owner is gone.
// - The worker reads the reply itself within maxHeadBytes for the status line and headers and maxBodyBytes for the
//   body (the rules are ReadReply's): a reply that goes past ends as TooLarge, and memory stays within the limits
//   whatever the server sends.
// - HTTPS checks the server's certificate and name against the CA bundle.
// - The destructor ends the requests still in flight at once (their answer is Canceled) and joins every thread.
#include "engine/net/HttpResponse.h"
#include "engine/platform/MainThreadQueue.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

using HttpCallback = std::function<void(const HttpResponse&)>;

struct HttpOptions {
    std::string caBundle =
        "/etc/ssl/certs/ca-certificates.crt"; // empty or no such file: the TLS library's default paths
    std::size_t maxBodyBytes = 4u << 20;
    std::size_t maxHeadBytes = 64u << 10;
};

class HttpClient {
public:
    explicit HttpClient(MainThreadQueue& queue = MainThreadQueue::Instance(), HttpOptions options = {});
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    void Get(const std::string& url, std::chrono::milliseconds deadline, HttpCallback callback);
    // As Get, but nothing is called back once `owner` has expired.
    void Get(const std::string& url, std::chrono::milliseconds deadline, HttpCallback callback,
             std::weak_ptr<const void> owner);

    // Requests whose worker has not finished yet.
    std::size_t InFlight() const;

private:
    struct Request;
    using Clock = std::chrono::steady_clock;

    void Start(const std::string& url, std::chrono::milliseconds deadline, HttpCallback callback,
               std::weak_ptr<const void> owner, bool hasOwner);
    void Run(Request& request);
    HttpResponse Exchange(const Request& request) const;
    void Settle(Request& request, HttpResponse response);
    // The watchdog: answers a request whose worker is held where no wait reaches (resolving a name) at its deadline,
    // and joins the workers that finished.
    void Watch();
    Clock::time_point EnforceDeadlines();

    MainThreadQueue& queue;
    HttpOptions options;
    mutable std::mutex mutex;
    std::condition_variable wake;
    std::list<std::shared_ptr<Request>> requests;
    bool stopping = false;
    std::thread watchdog;
};

// The process-wide client: what game code uses.
HttpClient& DefaultHttpClient();
void HttpGet(const std::string& url, std::chrono::milliseconds deadline, HttpCallback callback);
void HttpGet(const std::string& url, std::chrono::milliseconds deadline, HttpCallback callback,
             std::weak_ptr<const void> owner);

} // namespace engine
