#include "engine/net/HttpClient.h"

#include "engine/net/WatchedSocket.h"
#include "engine/net/WebUrl.h"
#include "engine/platform/Log.h"
#include "engine/platform/StackThread.h"

// The Debian library is built with TLS support; its class layout depends on this.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <filesystem>

namespace engine {

using namespace std::chrono_literals;

namespace {

// How often an aborted request's socket is shut again: a stop that lands before the socket opens does nothing.
constexpr auto kRestopInterval = 20ms;
// How often the bytes a request has taken are counted against its budget.
constexpr auto kBudgetInterval = 2ms;
// The library matches the status line with a regex whose recursion takes some 300 bytes of stack a character; a
// worker's stack holds a line of some megabytes, well past what the budget lets in before it cuts.
constexpr std::size_t kWorkerStackBytes = 256u << 20;

bool IsTlsError(httplib::Error error) {
    return error == httplib::Error::SSLConnection || error == httplib::Error::SSLLoadingCerts ||
           error == httplib::Error::SSLServerVerification;
}

HttpResponse Failure(HttpError error, std::string detail) {
    HttpResponse response;
    response.error = error;
    response.detail = std::move(detail);
    return response;
}

} // namespace

const char* HttpErrorName(HttpError error) {
    switch (error) {
    case HttpError::None:
        return "none";
    case HttpError::BadUrl:
        return "bad url";
    case HttpError::Connection:
        return "connection";
    case HttpError::Tls:
        return "tls";
    case HttpError::Timeout:
        return "timeout";
    case HttpError::TooLarge:
        return "too large";
    case HttpError::Canceled:
        return "canceled";
    }
    return "unknown";
}

struct HttpClient::Request {
    std::string url;
    std::chrono::milliseconds deadline;
    Clock::time_point deadlineAt;
    HttpCallback callback;
    std::weak_ptr<const void> owner;
    bool hasOwner = false;

    std::atomic<bool> settled{false};
    std::atomic<bool> finished{false};
    std::atomic<bool> aborted{false};
    std::atomic<bool> headRead{false};   // the status line and headers are in
    std::atomic<bool> overBudget{false}; // ended for taking more than its budget
    WatchedSocket connection;            // the library's socket, for the watchdog
    std::mutex socketMutex;
    httplib::Client* socket = nullptr; // the worker's live connection, so another thread can shut it
    StackThread worker;

    bool KeepGoing() const { return !aborted && Clock::now() < deadlineAt; }

    HttpResponse TimedOut() const {
        return Failure(HttpError::Timeout, fmt::format("no complete reply within {} ms", deadline.count()));
    }

    void Abort() {
        std::lock_guard lock(socketMutex);
        aborted = true;
        if (socket) socket->stop();
    }
};

HttpClient::HttpClient(MainThreadQueue& queue, HttpOptions options) : queue(queue), options(std::move(options)) {
    watchdog = std::thread([this] { Watch(); });
}

HttpClient::~HttpClient() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
        for (auto& request : requests) {
            Settle(*request, Failure(HttpError::Canceled, "the HTTP client shut down"));
            request->Abort();
        }
    }
    wake.notify_all();
    watchdog.join();
}

void HttpClient::Get(const std::string& url, std::chrono::milliseconds deadline, HttpCallback callback) {
    Start(url, deadline, std::move(callback), {}, false);
}

void HttpClient::Get(const std::string& url, std::chrono::milliseconds deadline, HttpCallback callback,
                     std::weak_ptr<const void> owner) {
    Start(url, deadline, std::move(callback), std::move(owner), true);
}

std::size_t HttpClient::InFlight() const {
    std::lock_guard lock(mutex);
    std::size_t count = 0;
    for (const auto& request : requests)
        count += request->finished ? 0 : 1;
    return count;
}

void HttpClient::Start(const std::string& url, std::chrono::milliseconds deadline, HttpCallback callback,
                       std::weak_ptr<const void> owner, bool hasOwner) {
    auto request = std::make_shared<Request>();
    request->url = url;
    request->deadline = deadline;
    request->deadlineAt = Clock::now() + deadline;
    request->callback = std::move(callback);
    request->owner = std::move(owner);
    request->hasOwner = hasOwner;
    {
        std::lock_guard lock(mutex);
        requests.push_back(request);
        if (!request->worker.Start(kWorkerStackBytes, [this, request] { Run(request); })) {
            Settle(*request, Failure(HttpError::Connection, "no thread could be started for the request"));
            request->finished = true;
        }
    }
    wake.notify_all();
}

void HttpClient::Run(const std::shared_ptr<Request>& request) {
    auto finish = [&](HttpResponse response) {
        Settle(*request, std::move(response));
        request->finished = true;
        wake.notify_all();
    };
    auto url = WebUrl::Parse(request->url);
    if (!url) return finish(Failure(HttpError::BadUrl, "not an http or https address"));

    if (Clock::now() >= request->deadlineAt) return finish(request->TimedOut());

    httplib::Client client(url->Origin());
    // The library waits in whole milliseconds, cutting off the rest; rounding up keeps its timers from firing
    // before the deadline, so a timer that fires is always seen as the deadline.
    auto remaining = std::chrono::ceil<std::chrono::milliseconds>(request->deadlineAt - Clock::now()) + 1ms;
    client.set_connection_timeout(remaining);
    client.set_read_timeout(remaining);
    client.set_write_timeout(remaining);
    client.set_keep_alive(false);
    client.set_follow_location(false);
    // Called inside the library's own lock: it takes no lock but the watched socket's.
    client.set_socket_options([request](socket_t socket) { request->connection.Hold(socket); });
    if (url->secure) {
        client.enable_server_certificate_verification(true);
        if (!options.caBundle.empty() && std::filesystem::exists(options.caBundle))
            client.set_ca_cert_path(options.caBundle);
    }
    {
        std::lock_guard lock(request->socketMutex);
        if (request->aborted) return finish(Failure(HttpError::Canceled, "stopped before it was sent"));
        request->socket = &client;
    }

    std::string body;
    bool tooLarge = false;
    auto result = client.Get(
        url->target, httplib::Headers{},
        [&](const httplib::Response&) {
            request->headRead = true;
            return request->KeepGoing();
        },
        [&](const char* data, std::size_t length) {
            if (!request->KeepGoing()) return false;
            tooLarge = body.size() + length > options.maxBodyBytes;
            if (!tooLarge) body.append(data, length);
            return !tooLarge;
        },
        [&](std::uint64_t, std::uint64_t) { return request->KeepGoing(); });
    {
        std::lock_guard lock(request->socketMutex);
        request->socket = nullptr;
    }
    request->connection.Release();

    if (result) {
        HttpResponse response;
        response.status = result->status;
        response.body = std::move(body);
        return finish(std::move(response));
    }
    if (tooLarge) return finish(Failure(HttpError::TooLarge, "the reply passed the size limit"));
    if (request->overBudget) {
        return finish(Failure(HttpError::TooLarge, request->headRead ? std::string("the reply passed the size limit")
                                                                     : fmt::format("the status line and headers "
                                                                                   "passed {} bytes",
                                                                                   options.maxHeadBytes)));
    }
    if (request->aborted) return finish(Failure(HttpError::Canceled, "stopped"));
    if (Clock::now() >= request->deadlineAt) return finish(request->TimedOut());
    auto error = result.error();
    finish(Failure(IsTlsError(error) ? HttpError::Tls : HttpError::Connection, httplib::to_string(error)));
}

void HttpClient::Settle(Request& request, HttpResponse response) {
    if (request.settled.exchange(true)) return;
    queue.Post([callback = std::move(request.callback), owner = request.owner, hasOwner = request.hasOwner,
                response = std::move(response)] {
        if (hasOwner && owner.expired()) {
            Log::Debug("HTTP answer dropped: its requester is gone");
            return;
        }
        callback(response);
    });
}

void HttpClient::Watch() {
    std::unique_lock lock(mutex);
    while (true) {
        for (auto it = requests.begin(); it != requests.end();) {
            if (!(*it)->finished) {
                ++it;
                continue;
            }
            (*it)->worker.Join();
            it = requests.erase(it);
        }
        if (stopping && requests.empty()) return;
        wake.wait_until(lock, EnforceDeadlines());
    }
}

HttpClient::Clock::time_point HttpClient::EnforceDeadlines() {
    auto now = Clock::now();
    auto next = now + std::chrono::hours(1);
    for (auto& request : requests) {
        if (request->finished) continue;
        if (!request->settled && now >= request->deadlineAt) {
            Settle(*request, request->TimedOut());
        }
        if (!request->settled && !request->overBudget && OverBudget(*request)) {
            request->overBudget = true;
            // A stop would end the read as the end of the reply, and the library would parse the cut line.
            request->connection.Cut();
        }
        if (request->settled || request->overBudget) {
            request->Abort();
            next = std::min(next, now + kRestopInterval);
        } else {
            next = std::min({next, request->deadlineAt, now + kBudgetInterval});
        }
    }
    return next;
}

bool HttpClient::OverBudget(Request& request) const {
    const auto taken = request.connection.Taken();
    // The headers' flag is read after the count: while it is still unset, no body byte had been taken.
    if (!taken) return false;
    const std::size_t budget =
        request.headRead ? options.maxHeadBytes + 2 * options.maxBodyBytes : options.maxHeadBytes;
    return *taken > budget;
}

HttpClient& DefaultHttpClient() {
    static HttpClient client;
    return client;
}

void HttpGet(const std::string& url, std::chrono::milliseconds deadline, HttpCallback callback) {
    DefaultHttpClient().Get(url, deadline, std::move(callback));
}

void HttpGet(const std::string& url, std::chrono::milliseconds deadline, HttpCallback callback,
             std::weak_ptr<const void> owner) {
    DefaultHttpClient().Get(url, deadline, std::move(callback), std::move(owner));
}

} // namespace engine
