#include "engine/net/HttpClient.h"

#include "tests/support/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <thread>

using namespace std::chrono_literals;
using engine::HttpClient;
using engine::HttpError;
using engine::HttpResponse;
using testsupport::LoopbackHttpServer;

namespace {

using Clock = std::chrono::steady_clock;

// A server of one connection on 127.0.0.1 that answers any request with `head` (at once, or `piece` bytes a write
// with a pause after each), then `endless` over and over until the client goes away (or once, when empty); it
// counts what it could send.
class RawServer {
public:
    RawServer(std::string head, std::string endless, std::size_t piece = 0) {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(listener, 1) != 0 ||
            getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            ADD_FAILURE() << "no listening socket";
        port = ntohs(address.sin_port);
        server = std::thread([this, head = std::move(head), endless = std::move(endless), piece] {
            const int connection = accept(listener, nullptr, nullptr);
            if (connection < 0) return;
            accepted = connection;
            const int noDelay = 1;
            setsockopt(connection, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof(noDelay));
            char request[4096];
            if (recv(connection, request, sizeof(request), 0) > 0 && SendInPieces(connection, head, piece))
                while (!endless.empty() && Send(connection, endless)) {
                }
            accepted = -1;
            close(connection);
        });
    }
    ~RawServer() {
        shutdown(listener, SHUT_RDWR);
        // A client that went away unread can leave a send waiting on a full buffer.
        if (const int connection = accepted; connection >= 0) shutdown(connection, SHUT_RDWR);
        server.join();
        close(listener);
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/config"; }
    std::size_t Sent() const { return sent; }

private:
    bool SendInPieces(int connection, const std::string& bytes, std::size_t piece) {
        if (piece == 0) return Send(connection, bytes);
        for (std::size_t at = 0; at < bytes.size(); at += piece) {
            if (!Send(connection, bytes.substr(at, piece))) return false;
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
    bool Send(int connection, const std::string& bytes) {
        const ssize_t wrote = send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (wrote > 0) sent += static_cast<std::size_t>(wrote);
        return wrote == static_cast<ssize_t>(bytes.size());
    }

    int listener = -1;
    int port = 0;
    std::atomic<std::size_t> sent{0};
    std::atomic<int> accepted{-1};
    std::thread server;
};

class HttpClientTest : public ::testing::Test {
protected:
    engine::MainThreadQueue queue;
    LoopbackHttpServer server;
    HttpClient client{queue};
    std::vector<HttpResponse> answers;

    engine::HttpCallback Record() {
        return [this](const HttpResponse& response) { answers.push_back(response); };
    }

    // Drains the queue as a frame loop would, until `count` answers came (false after a generous limit).
    bool DrainUntil(std::size_t count) {
        auto giveUp = Clock::now() + 20s;
        while (answers.size() < count && Clock::now() < giveUp) {
            queue.Drain();
            std::this_thread::sleep_for(2ms);
        }
        return answers.size() >= count;
    }

    // Waits for every worker to end, then drains what they posted.
    void Settle() {
        auto giveUp = Clock::now() + 20s;
        while (client.InFlight() > 0 && Clock::now() < giveUp)
            std::this_thread::sleep_for(5ms);
        queue.Drain();
    }

    HttpResponse GetOne(const std::string& url, std::chrono::milliseconds deadline = 5s) {
        client.Get(url, deadline, Record());
        EXPECT_TRUE(DrainUntil(1));
        return answers.empty() ? HttpResponse{} : answers.front();
    }
};

} // namespace

TEST_F(HttpClientTest, AnswersWithTheStatusAndBodyOnTheMainThread) {
    server.Reply("/api/sysconfig", 200, R"({"ret":0})");
    std::thread::id answeredOn;
    client.Get(server.Url("/api/sysconfig?appid=10002&channel=daze"), 5s, [&](const HttpResponse& response) {
        answeredOn = std::this_thread::get_id();
        answers.push_back(response);
    });
    EXPECT_TRUE(answers.empty()) << "answered inside Get";
    ASSERT_TRUE(DrainUntil(1));
    EXPECT_EQ(answeredOn, std::this_thread::get_id());
    EXPECT_EQ(answers[0].error, HttpError::None);
    EXPECT_EQ(answers[0].status, 200);
    EXPECT_EQ(answers[0].body, R"({"ret":0})");
}

TEST_F(HttpClientTest, ErrorStatusesAndGarbageBodiesArriveAsTheyCame) {
    const std::string garbage("{\"ret\":\0\xff\xfe<html>", 16);
    struct Case {
        int status;
        std::string body;
    };
    const Case cases[] = {{500, "server error"}, {404, ""}, {200, garbage}, {503, garbage}};
    for (const auto& c : cases) {
        answers.clear();
        server.Reply("/reply", c.status, c.body, "text/plain");
        auto response = GetOne(server.Url("/reply"));
        EXPECT_EQ(response.error, HttpError::None) << c.status;
        EXPECT_EQ(response.status, c.status);
        EXPECT_EQ(response.body, c.body) << c.status;
    }
}

TEST_F(HttpClientTest, AnUnknownPathIsA404NotAnError) {
    auto response = GetOne(server.Url("/nothing/here"));
    EXPECT_EQ(response.error, HttpError::None);
    EXPECT_EQ(response.status, 404);
}

TEST_F(HttpClientTest, ASlowOrSilentServerEndsAtTheDeadline) {
    server.SlowDrip("/drip");
    server.NeverAnswer("/silent");
    const auto deadline = 1000ms;
    for (const std::string path : {"/drip", "/silent"}) {
        answers.clear();
        auto start = Clock::now();
        client.Get(server.Url(path), deadline, Record());
        ASSERT_TRUE(DrainUntil(1)) << path;
        auto elapsed = Clock::now() - start;
        EXPECT_EQ(answers[0].error, HttpError::Timeout) << path;
        EXPECT_GE(elapsed, deadline) << path;
        // Generous: a loaded machine delivers late, but a request that ignored its deadline would run on.
        EXPECT_LE(elapsed, deadline * 5) << path;
    }
}

TEST_F(HttpClientTest, AZeroDeadlineTimesOut) {
    server.Reply("/ok", 200, "ok");
    EXPECT_EQ(GetOne(server.Url("/ok"), 0ms).error, HttpError::Timeout);
}

TEST_F(HttpClientTest, ARefusedPortIsAConnectionError) {
    auto port = LoopbackHttpServer::UnusedPort();
    auto response = GetOne("http://127.0.0.1:" + std::to_string(port) + "/api/sysconfig");
    EXPECT_EQ(response.error, HttpError::Connection);
    EXPECT_FALSE(response.detail.empty());
    EXPECT_EQ(response.status, 0);
}

TEST_F(HttpClientTest, AddressesThatAreNotHttpAreRefused) {
    for (const std::string url : {"", "ftp://127.0.0.1/x", "file:///etc/passwd", "http://", "http://127.0.0.1:0/",
                                  "http://127.0.0.1:70000/", "http://user@127.0.0.1/", "http://a b/", "127.0.0.1/"}) {
        answers.clear();
        EXPECT_EQ(GetOne(url).error, HttpError::BadUrl) << '"' << url << '"';
    }
}

TEST_F(HttpClientTest, HttpsToAServerThatSpeaksNoTlsFails) {
    server.Reply("/x", 200, "plain");
    auto response = GetOne("https://127.0.0.1:" + std::to_string(server.Port()) + "/x");
    EXPECT_EQ(response.error, HttpError::Tls);
    EXPECT_TRUE(response.body.empty());
}

TEST_F(HttpClientTest, HttpsChecksTheCertificateAndTheServersName) {
    LoopbackHttpServer tls(testsupport::Transport::Tls);
    tls.Reply("/config", 200, "secure");
    engine::HttpOptions trusting;
    trusting.caBundle = tls.CertificateFile().string();
    HttpClient trustingClient(queue, trusting);

    client.Get(tls.Url("/config"), 5s, Record()); // the system bundle does not know the certificate
    ASSERT_TRUE(DrainUntil(1));
    EXPECT_EQ(answers[0].error, HttpError::Tls);
    EXPECT_TRUE(answers[0].body.empty());

    // The certificate names 127.0.0.1 only, so the same server reached as "localhost" is refused.
    trustingClient.Get("https://localhost:" + std::to_string(tls.Port()) + "/config", 5s, Record());
    ASSERT_TRUE(DrainUntil(2));
    EXPECT_EQ(answers[1].error, HttpError::Tls);

    trustingClient.Get(tls.Url("/config"), 5s, Record());
    ASSERT_TRUE(DrainUntil(3));
    EXPECT_EQ(answers[2].error, HttpError::None) << answers[2].detail;
    EXPECT_EQ(answers[2].status, 200);
    EXPECT_EQ(answers[2].body, "secure");
}

TEST_F(HttpClientTest, ABodyOverTheLimitIsTooLarge) {
    engine::HttpOptions options;
    options.maxBodyBytes = 64;
    HttpClient small(queue, options);
    server.Reply("/big", 200, std::string(65, 'x'));
    server.Reply("/fits", 200, std::string(64, 'x'));
    small.Get(server.Url("/big"), 5s, Record());
    small.Get(server.Url("/fits"), 5s, Record());
    ASSERT_TRUE(DrainUntil(2));
    std::map<std::size_t, HttpError> byLength;
    for (const auto& answer : answers)
        byLength[answer.body.size()] = answer.error;
    EXPECT_EQ(byLength[0], HttpError::TooLarge);
    EXPECT_EQ(byLength[64], HttpError::None);
}

// Before the budget, an endless header drove the game past 2.7 GB in 20 s.
TEST_F(HttpClientTest, AReplyThatNeverEndsItsHeadOrItsChunksIsTooLargeAndStopsBeingRead) {
    const std::string kb(1000, 'b');
    const struct {
        const char* name;
        std::string head;
        std::string endless;
        const char* detail;
    } cases[] = {
        {"endless header lines", "HTTP/1.1 200 OK\r\n", "X-A: " + kb + "\r\n", "status line and headers passed"},
        {"one endless header line", "HTTP/1.1 200 OK\r\nX-A: ", kb, "status line and headers passed"},
        {"an endless status line", "HTTP/1.1 200 ", kb, "status line and headers passed"},
        {"an endless chunk size", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n", std::string(1000, '0'),
         "the reply passed the size limit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        answers.clear();
        RawServer hostile(c.head, c.endless);
        client.Get(hostile.Url(), 20s, Record());
        ASSERT_TRUE(DrainUntil(1));
        EXPECT_EQ(answers[0].error, HttpError::TooLarge) << answers[0].detail;
        EXPECT_NE(answers[0].detail.find(c.detail), std::string::npos) << answers[0].detail;
        Settle();
        // The kernel's buffers on both sides hold some megabytes; a reader without a limit takes gigabytes.
        EXPECT_LT(hostile.Sent(), 64u << 20);
    }
}

// A status line of some megabytes, matched by a recursive regex, once overflowed the reader's stack and killed the
// game (from about 28 KB on a usual stack; a large stack and a watchdog racing the reader only moved the edge).
TEST_F(HttpClientTest, ALongStatusLineSentAtOnceEndsTheRequestWithoutACrash) {
    for (const std::size_t length : {60u << 10, 65000u, 1u << 20, 8u << 20, 10u << 20}) {
        SCOPED_TRACE(length);
        answers.clear();
        RawServer hostile("HTTP/1.1 200 " + std::string(length, 'x') + "\r\nContent-Length: 2\r\n\r\nok", "");
        client.Get(hostile.Url(), 20s, Record());
        ASSERT_TRUE(DrainUntil(1));
        if (length < (64u << 10) - 40) {
            EXPECT_EQ(answers[0].error, HttpError::None) << answers[0].detail;
            EXPECT_EQ(answers[0].body, "ok");
        } else {
            EXPECT_EQ(answers[0].error, HttpError::TooLarge) << answers[0].detail;
            EXPECT_EQ(answers[0].detail, "the status line and headers passed 65536 bytes");
        }
        Settle();
    }
}

// Where the pieces of a reply fall and how large its sizes claim to be are the server's to choose.
TEST_F(HttpClientTest, AReplyInOneBytePiecesOrWithSizesPast64BitsIsReadByItsFraming) {
    const struct {
        const char* name;
        std::string reply;
        std::size_t piece;
        HttpError error;
        std::string body;
    } cases[] = {
        {"a head and body a byte a write", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", 1, HttpError::None, "ok"},
        {"chunks a byte a write", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nok\r\n0\r\n\r\n", 1,
         HttpError::None, "ok"},
        {"an interim head first", "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", 3,
         HttpError::None, "ok"},
        // Read modulo 2^64, these would be a chunk and a body of 5 bytes.
        {"a chunk size past 2^64",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n10000000000000005\r\nhello\r\n0\r\n\r\n", 0,
         HttpError::TooLarge, ""},
        {"a length past 2^64", "HTTP/1.1 200 OK\r\nContent-Length: 18446744073709551621\r\n\r\nhello", 0,
         HttpError::TooLarge, ""},
        {"a negative chunk size", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n-5\r\nhello\r\n0\r\n\r\n", 0,
         HttpError::Connection, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        answers.clear();
        RawServer hostile(c.reply, "", c.piece);
        const HttpResponse response = GetOne(hostile.Url());
        EXPECT_EQ(response.error, c.error) << response.detail;
        EXPECT_EQ(response.body, c.body);
        EXPECT_EQ(response.status, c.error == HttpError::None ? 200 : 0);
    }
}

TEST_F(HttpClientTest, ALongHeadAndABodyAtTheLimitSentAtOnceArriveWhole) {
    std::string head = "HTTP/1.1 200 OK\r\n";
    for (int i = 0; i < 40; ++i)
        head += "X-Header-" + std::to_string(i) + ": " + std::string(1000, 'h') + "\r\n";
    const std::string body(engine::HttpOptions{}.maxBodyBytes, 'x');
    RawServer server(head + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body, "");
    const HttpResponse response = GetOne(server.Url());
    EXPECT_EQ(response.error, HttpError::None) << response.detail;
    EXPECT_EQ(response.body.size(), body.size());
}

TEST_F(HttpClientTest, EveryRequestCallsBackExactlyOnce) {
    server.Reply("/ok", 200, "ok");
    server.Reply("/error", 500, "no");
    server.SlowDrip("/drip", 20ms);
    server.NeverAnswer("/silent");
    const std::string refused = "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::UnusedPort()) + "/";
    const std::vector<std::string> urls = {
        server.Url("/ok"), server.Url("/error"), server.Url("/drip"), server.Url("/silent"), refused, "not a url"};
    std::vector<int> calls(urls.size(), 0);
    for (std::size_t i = 0; i < urls.size(); ++i)
        client.Get(urls[i], 300ms, [&calls, i](const HttpResponse&) { ++calls[i]; });
    auto giveUp = Clock::now() + 20s;
    while (std::count(calls.begin(), calls.end(), 0) > 0 && Clock::now() < giveUp) {
        queue.Drain();
        std::this_thread::sleep_for(2ms);
    }
    Settle(); // the timed-out workers end too, and must not answer again
    std::this_thread::sleep_for(100ms);
    queue.Drain();
    for (std::size_t i = 0; i < urls.size(); ++i)
        EXPECT_EQ(calls[i], 1) << urls[i];
}

TEST_F(HttpClientTest, NoAnswerReachesARequesterThatIsGone) {
    server.Reply("/ok", 200, "ok");
    auto gone = std::make_shared<int>(1);
    auto alive = std::make_shared<int>(2);
    int goneCalls = 0;
    client.Get(
        server.Url("/ok"), 5s, [&](const HttpResponse&) { ++goneCalls; }, gone);
    client.Get(server.Url("/ok"), 5s, Record(), alive);
    gone.reset();
    ASSERT_TRUE(DrainUntil(1));
    Settle();
    EXPECT_EQ(goneCalls, 0);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(HttpClientTest, ShuttingDownWithARequestInFlightAnswersCanceled) {
    server.NeverAnswer("/silent");
    {
        HttpClient leaving(queue);
        leaving.Get(server.Url("/silent"), 30s, Record());
        std::this_thread::sleep_for(50ms); // let the request reach the server
    }
    queue.Drain();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].error, HttpError::Canceled);
}

// The kernel takes the connection on a socket that listens and never accepts, and then nothing comes: the worker
// waits for a reply, or for the TLS handshake, until something wakes it.
TEST_F(HttpClientTest, ShuttingDownWakesAWaitingWorkerAtOnceNotAtItsDeadline) {
    const int deaf = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    ASSERT_EQ(bind(deaf, reinterpret_cast<sockaddr*>(&address), length), 0);
    ASSERT_EQ(listen(deaf, 4), 0);
    ASSERT_EQ(getsockname(deaf, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const std::string hostAndPort = "127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    const auto deadline = 120s;
    for (const std::string scheme : {"http://", "https://"}) {
        SCOPED_TRACE(scheme);
        answers.clear();
        Clock::time_point asked;
        {
            HttpClient leaving(queue);
            leaving.Get(scheme + hostAndPort, deadline, Record());
            std::this_thread::sleep_for(50ms); // let the request connect and wait
            asked = Clock::now();
        }
        // Generous: a loaded machine is slow, but a worker that slept on would hold the client to its deadline.
        EXPECT_LT(Clock::now() - asked, deadline / 4);
        queue.Drain();
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].error, HttpError::Canceled);
    }
    close(deaf);
}

// A request's worker once held the request itself, so every request outlived its answer. What a request holds (its
// callback, its thread, its descriptors) is let go once it is answered, or dropped for a requester that is gone.
TEST_F(HttpClientTest, AnAnsweredRequestLetsGoOfAllItHeld) {
    const auto count = [](const char* folder) {
        return std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator());
    };
    const auto held = [&] { return std::make_pair(count("/proc/self/task"), count("/proc/self/fd")); };
    server.Reply("/ok", 200, "ok");
    GetOne(server.Url("/ok")); // the server starts its own threads on its first connection
    Settle();
    answers.clear();
    const auto before = held();
    const auto token = std::make_shared<int>(0);
    auto gone = std::make_shared<int>(0);
    const std::string refused = "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::UnusedPort()) + "/";
    // Few at a time: the test server's listen queue is short.
    for (int i = 0; i < 2; ++i) {
        for (const std::string& url : {server.Url("/ok"), refused})
            client.Get(url, 5s, [this, token](const HttpResponse& response) { answers.push_back(response); });
        client.Get(
            server.Url("/ok"), 5s, [token](const HttpResponse&) {}, gone);
    }
    gone.reset();
    ASSERT_TRUE(DrainUntil(4));
    Settle();
    const auto giveUp = Clock::now() + 20s;
    // The server's side of the first connection may close only now: what is held may go below the count before.
    const auto holdsMore = [&] { return held().first > before.first || held().second > before.second; };
    while (holdsMore() && Clock::now() < giveUp)
        std::this_thread::sleep_for(5ms);
    EXPECT_LE(held().first, before.first) << "threads";
    EXPECT_LE(held().second, before.second) << "descriptors";
    EXPECT_EQ(token.use_count(), 1) << "an answered or dropped request still holds its callback";
}

TEST_F(HttpClientTest, TheProcessExitsCleanlyWithARequestInFlight) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    server.NeverAnswer("/silent");
    EXPECT_EXIT(
        {
            engine::HttpGet(server.Url("/silent"), 30s, [](const HttpResponse&) {});
            std::this_thread::sleep_for(50ms);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}
