#pragma once
// HttpClient: GET requests on worker threads, answered on the main thread.
// - Every request ends in exactly one callback, on every path: a reply (any status), a bad address, a refused or
//   broken connection, a TLS failure, the deadline, or the client shutting down.
// - The deadline covers the whole request (resolve, connect, TLS, headers, body); a reply still trickling in when
//   it passes ends as Timeout, at the deadline.
// - The callback runs inside MainThreadQueue::Drain, never on a worker and never inside Get itself.
// - A request made with an owner token is dropped, not answered, once the owner is gone.
// - What comes before the body (the status line and headers, with a TLS handshake) may take maxHeadBytes of the
//   connection, and the whole reply maxHeadBytes + 2 × maxBodyBytes (the body's chunk framing counted): a reply
//   that goes past ends as TooLarge, so an endless header or chunk line cannot grow memory. The library reading
//   the headers has no limit of its own, so a watchdog counts the bytes taken from the socket every 2 ms and cuts
//   the connection off; a reply may pass the budget by what arrives in that time.
// - HTTPS checks the server's certificate and name against the system's CA bundle.
// - The destructor ends the requests still in flight (their answer is Canceled) and joins every thread.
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

enum class HttpError {
    None,       // a reply came; look at its status
    BadUrl,     // not an http(s) address we can send to
    Connection, // refused, unreachable, reset, or cut short
    Tls,        // handshake failed or the certificate was not trusted
    Timeout,    // the deadline passed first
    TooLarge,   // the reply passed the client's size limits
    Canceled,   // the client shut down first
};

const char* HttpErrorName(HttpError error);

struct HttpResponse {
    HttpError error = HttpError::None;
    int status = 0; // set only when error is None
    std::string body;
    std::string detail; // what went wrong, for a log line; empty on a reply
};

using HttpCallback = std::function<void(const HttpResponse&)>;

struct HttpOptions {
    std::string caBundle = "/etc/ssl/certs/ca-certificates.crt"; // empty: the TLS library's default paths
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
    void Run(const std::shared_ptr<Request>& request);
    void Settle(Request& request, HttpResponse response);
    void Watch();
    Clock::time_point EnforceDeadlines();
    bool OverBudget(Request& request) const;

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
