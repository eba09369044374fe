/*
 * Runs each GET on its own thread and posts its answer to the main-thread queue. Start lists the
 * request and launches Run, which passes the result of Exchange to Settle. One watchdog thread
 * settles requests that pass their deadline, and joins and erases the finished ones. The mutex
 * guards the list, the stopping flag and the finished marks; settled is atomic, so whichever of
 * worker, watchdog or destructor comes first gives the answer.
 */
#include "engine/net/HttpClient.h"

#include "engine/net/HttpReplyReader.h"
#include "engine/net/SocketFd.h"
#include "engine/net/SocketStream.h"
#include "engine/net/SocketWait.h"
#include "engine/net/TcpConnect.h"
#include "engine/net/TlsStream.h"
#include "engine/net/WebUrl.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdint>
#include <system_error>

#include <pthread.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace engine {

namespace {

// A write to a connection the server has closed raises SIGPIPE, which would end the game. TLS writes go through the
// library's own write(), so the worker blocks the signal for itself, and such a write fails with EPIPE instead.
void BlockBrokenPipes() {
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
}

std::string RequestHead(const WebUrl& url) {
    // Asking the server to close after the reply lets a body without a stated length end at the
    // close.
    return "GET " + url.target + " HTTP/1.1\r\nHost: " + url.Authority() + "\r\nConnection: close\r\n\r\n";
}

} // namespace

struct HttpClient::Request {
    std::string url;
    std::chrono::milliseconds deadline;
    Clock::time_point deadlineAt;
    HttpCallback callback;
    std::weak_ptr<const void> owner;
    bool hasOwner = false;

    SocketFd stop{::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)}; // readable once the request is stopped
    std::atomic<bool> settled{false};
    std::atomic<bool> finished{false}; // set under the client's mutex
    std::thread worker;

    SocketWait Wait() const { return SocketWait(stop.Get(), deadlineAt, deadline); }

    // Wakes the worker from any wait, at once; its next wait ends as well.
    void Stop() const {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t wrote = ::write(stop.Get(), &one, sizeof one);
    }
};

HttpClient::HttpClient(MainThreadQueue& queue, HttpOptions options) : queue(queue), options(std::move(options)) {
    // Started in the body, when all members exist, since Watch uses the mutex, the list and the
    // condition variable at once.
    watchdog = std::thread([this] { Watch(); });
}

HttpClient::~HttpClient() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
        for (auto& request : requests) {
            // Settling before Stop makes Canceled the answer; a worker woken first could settle
            // with its own failure. A request already settled keeps its earlier answer.
            Settle(*request, HttpFailure(HttpError::Canceled, "the HTTP client shut down"));
            request->Stop();
        }
    }
    wake.notify_all();
    // The watchdog returns only once the list is empty, so this join also waits for the workers.
    // It happens outside the lock, which those threads need to finish.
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
    // A finished request stays listed until the watchdog joins it, so the list's size alone would
    // count too many.
    return static_cast<std::size_t>(
        std::count_if(requests.begin(), requests.end(), [](const auto& request) { return !request->finished; }));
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
        // The lock is held until worker is assigned. A fast worker needs it to set finished, so
        // the watchdog cannot find a finished request whose thread is not stored yet.
        std::lock_guard lock(mutex);
        requests.push_back(request);
        std::string problem = "no descriptor was left for it";
        try {
            // The list holds the request until its worker is joined.
            if (request->stop) request->worker = std::thread([this, &running = *request] { Run(running); });
        } catch (const std::system_error& error) {
            problem = std::string("no thread could be started for it: ") + error.what();
        }
        // With no worker to run, the request is settled and marked finished here; the watchdog
        // then erases it without a join.
        if (!request->worker.joinable()) {
            Settle(*request, HttpFailure(HttpError::Connection, "the request could not be started: " + problem));
            request->finished = true;
        }
    }
    // Wakes the watchdog so that it shortens its sleep if this deadline is the nearest.
    wake.notify_all();
}

void HttpClient::Run(Request& request) {
    BlockBrokenPipes();
    Settle(request, Exchange(request));
    {
        std::lock_guard lock(mutex);
        // Once the lock is released the watchdog may erase the request, so nothing below may touch
        // it.
        request.finished = true;
    }
    wake.notify_all();
}

HttpResponse HttpClient::Exchange(const Request& request) const {
    const auto url = WebUrl::Parse(request.url);
    if (!url) return HttpFailure(HttpError::BadUrl, "not an http or https address");
    const SocketWait wait = request.Wait();
    if (auto stopped = wait.Until(-1, 0)) return std::move(*stopped);

    auto connected = TcpConnect(url->host, url->port, wait);
    if (auto* failure = std::get_if<HttpResponse>(&connected)) return std::move(*failure);
    // Declared before stream and so destroyed after it: the stream is given only the raw
    // descriptor.
    const SocketFd socket = std::get<SocketFd>(std::move(connected));
    std::unique_ptr<ByteStream> stream;
    if (url->secure) {
        auto opened = OpenTlsStream(socket.Get(), url->host, options.caBundle, wait);
        if (auto* failure = std::get_if<HttpResponse>(&opened)) return std::move(*failure);
        stream = std::get<std::unique_ptr<ByteStream>>(std::move(opened));
    } else {
        stream = std::make_unique<SocketStream>(socket.Get(), wait);
    }

    const std::string head = RequestHead(*url);
    if (auto sent = stream->Write(head.data(), head.size()); sent.failure) return std::move(*sent.failure);
    return ReadReply(*stream, ReplyLimits{options.maxHeadBytes, options.maxBodyBytes});
}

void HttpClient::Settle(Request& request, HttpResponse response) {
    // exchange returns the old value, so only the first caller goes on. Later ones leave before
    // touching callback, which the first moves out.
    if (request.settled.exchange(true)) return;
    queue.Post([callback = std::move(request.callback), owner = request.owner, hasOwner = request.hasOwner,
                response = std::move(response)] {
        // The owner is checked when the queue runs this, not when the reply arrives. hasOwner is
        // needed because the empty weak_ptr of a request without an owner also counts as expired.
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
            // Joining under the lock cannot deadlock: after setting finished and releasing the
            // mutex, the worker only notifies.
            if ((*it)->worker.joinable()) (*it)->worker.join();
            it = requests.erase(it);
        }
        if (stopping && requests.empty()) return;
        wake.wait_until(lock, EnforceDeadlines());
    }
}

HttpClient::Clock::time_point HttpClient::EnforceDeadlines() {
    const auto now = Clock::now();
    // With no deadline nearer, the watchdog sleeps up to an hour; a notify wakes it sooner.
    auto next = now + std::chrono::hours(1);
    for (auto& request : requests) {
        // Skipping settled requests keeps a passed deadline from ending the wait again and again
        // while its worker winds down.
        if (request->finished || request->settled) continue;
        if (now >= request->deadlineAt) {
            Settle(*request, request->Wait().TimedOut());
            request->Stop();
        } else {
            next = std::min(next, request->deadlineAt);
        }
    }
    return next;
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
