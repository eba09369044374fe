/*
 * Feeds the reply reader scripted byte streams and checks the error, status, body and detail text
 * of what comes back. The tables of replies go through ExpectEachWay, which reads a reply once per
 * piece size on a fresh stream and compares the answer with the expected one. The two last tests
 * build their streams directly, because one needs bytes that repeat without end and the other a
 * connection that fails with its own answer. All reads share one small pair of limits, so a
 * boundary can be reached with a few hundred bytes.
 */
#include "engine/net/HttpReplyReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

using engine::HttpError;
using engine::HttpResponse;
using engine::IoResult;

namespace {

// A connection that gives `bytes` in pieces of at most `piece` bytes, then repeats `endless` for ever (or ends,
// or fails with `failure`); it counts what the reader took.
class ScriptedStream : public engine::ByteStream {
public:
    // An `endless` text takes precedence over `failure`: while there is something to repeat, the
    // stream neither ends nor fails.
    ScriptedStream(std::string bytes, std::size_t piece, std::string endless = "",
                   std::optional<HttpResponse> failure = std::nullopt)
        : bytes(std::move(bytes)), piece(piece), endless(std::move(endless)), failure(std::move(failure)) {}

    IoResult Read(char* into, std::size_t most) override {
        // The refill comes before the end check below; the other way round, an endless stream
        // would report its end as soon as the first script ran out.
        if (next == bytes.size() && !endless.empty()) {
            bytes = endless;
            next = 0;
        }
        // Zero bytes with no failure is the close of the connection; zero bytes with a failure is
        // a connection that broke.
        if (next == bytes.size()) return {0, failure};
        // The smallest of three bounds: the room in the caller's buffer, the scripted piece size,
        // and what is left of the current text. One read therefore never spans two repeats of
        // `endless`.
        const std::size_t given = std::min({most, piece, bytes.size() - next});
        std::memcpy(into, bytes.data() + next, given);
        next += given;
        // Counts across refills, whereas `next` goes back to 0 on each one.
        taken += given;
        return {given, std::nullopt};
    }
    // Takes whatever is written as sent in full and leaves it out of `taken`, which measures
    // reading alone.
    IoResult Write(const char*, std::size_t length) override { return {length, std::nullopt}; }

    std::size_t Taken() const { return taken; }

private:
    std::string bytes;
    std::size_t piece;
    std::string endless;
    std::optional<HttpResponse> failure;
    std::size_t next = 0;
    std::size_t taken = 0;
};

constexpr engine::ReplyLimits kLimits{256, 64};
// The largest size_t is never the smallest of the bounds in Read, so only the reader's buffer and
// the remaining text limit a piece.
constexpr std::size_t kWhole = SIZE_MAX;

// The defaults describe a failed reply: status 0 and an empty body. An empty `detail` is found in
// every string, so cases that leave it out accept whatever detail comes back.
struct Case {
    const char* name;
    std::string reply;
    HttpError error;
    int status = 0;
    std::string body = "";
    const char* detail = "";
};

// The stream is used up by reading, so each piece size needs a new one.
HttpResponse ReadIn(const std::string& reply, std::size_t piece) {
    ScriptedStream stream(reply, piece);
    return engine::ReadReply(stream, kLimits);
}

// Status and body are compared for failures too: a reply that breaks off after a good status line
// must not leak its 200 or the part of the body already read.
void ExpectAnswer(const Case& c, const HttpResponse& answer) {
    EXPECT_EQ(answer.error, c.error) << answer.detail;
    EXPECT_EQ(answer.status, c.status);
    EXPECT_EQ(answer.body, c.body);
    EXPECT_NE(answer.detail.find(c.detail), std::string::npos) << answer.detail;
}

// Every case is read as sent at once and as sent a byte at a time: where the pieces fall never changes the answer.
void ExpectEachWay(const Case& c) {
    // Seven bytes cuts inside words and line ends alike: "HTTP/1.1 200 OK" arrives as "HTTP/1.",
    // "1 200 O", then "K" with its CRLF.
    for (const std::size_t piece : {kWhole, std::size_t{1}, std::size_t{7}}) {
        SCOPED_TRACE(testing::Message() << c.name << ", pieces of " << piece);
        ExpectAnswer(c, ReadIn(c.reply, piece));
    }
}

// The framing rules in order of strength: 304 has no body whatever its length says, chunked as the
// last coding beats Content-Length, a length beats reading on, and with neither the body runs to
// the close.
TEST(HttpReplyReader, ReadsTheStatusAndTheBodyByEachFraming) {
    // In the chunk case the sizes are hexadecimal, so "A" with a blank after it announces the 10
    // bytes of ", chunked!", giving 15 with "hello". When gzip comes last instead, the chunk
    // framing is not taken apart and "2\r\nok" is the body as it stands.
    const Case cases[] = {
        {"a length", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello", HttpError::None, 200, "hello"},
        {"bytes past the length are left", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nokEXTRA", HttpError::None, 200,
         "ok"},
        {"lines ending in LF alone", "HTTP/1.1 200 OK\nContent-Length: 2\n\nok", HttpError::None, 200, "ok"},
        {"no reason, blanks around a value", "HTTP/1.1 404\r\ncontent-length: \t 3 \r\n\r\nnot", HttpError::None, 404,
         "not"},
        {"the same length twice", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nContent-Length: 2\r\n\r\nok",
         HttpError::None, 200, "ok"},
        {"to the close", "HTTP/1.0 200 OK\r\n\r\nuntil the end", HttpError::None, 200, "until the end"},
        {"chunks with an extension and trailers",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5;name=x\r\nhello\r\nA \r\n, chunked!\r\n0\r\n"
         "X-Trailer: 1\r\n\r\n",
         HttpError::None, 200, "hello, chunked!"},
        {"chunked wins over a length",
         "HTTP/1.1 200 OK\r\nContent-Length: 99\r\nTransfer-Encoding: gzip, CHUNKED\r\n\r\n2\r\nok\r\n0\r\n\r\n",
         HttpError::None, 200, "ok"},
        {"another coding is read to the close", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked, gzip\r\n\r\n2\r\nok",
         HttpError::None, 200, "2\r\nok"},
        {"interim heads are passed over",
         "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 103 Early Hints\r\nLink: </a>\r\n\r\nHTTP/1.1 201 Created\r\n"
         "Content-Length: 1\r\n\r\nx",
         HttpError::None, 201, "x"},
        {"no body on 204 or 304", "HTTP/1.1 304 Not Modified\r\nContent-Length: 10\r\n\r\n", HttpError::None, 304, ""},
        {"a redirect is answered as it stands",
         "HTTP/1.1 302 Found\r\nLocation: http://x/\r\nContent-Length: 0\r\n\r\n", HttpError::None, 302, ""},
    };
    for (const Case& c : cases)
        ExpectEachWay(c);
}

// The detail tells where a reply broke off: before its first byte, inside the head, inside the
// body, or between chunks with the last one still to come. A caller gets the same Connection error
// for all of them.
TEST(HttpReplyReader, AReplyThatIsNotHttpOrIsCutShortIsAConnectionError) {
    // The signed and the "0x" chunk sizes are here because the C library's number parsing accepts
    // both; the reader must take hexadecimal digits alone. In the case of the overlong chunk, two
    // bytes are taken from "hello" and "ll" stands where the line end belongs.
    const Case cases[] = {
        {"nothing at all", "", HttpError::Connection, 0, "", "without a reply"},
        {"not http", "not http at all\r\n\r\n", HttpError::Connection, 0, "", "status line"},
        {"a blank first line", "\r\nHTTP/1.1 200 OK\r\n\r\n", HttpError::Connection, 0, "", "status line"},
        {"a two-digit status", "HTTP/1.1 20 OK\r\n\r\n", HttpError::Connection, 0, "", "status line"},
        {"a status below 100", "HTTP/1.1 099 Low\r\n\r\n", HttpError::Connection, 0, "", "status line"},
        {"a status glued to its reason", "HTTP/1.1 200OK\r\n\r\n", HttpError::Connection, 0, "", "status line"},
        {"HTTP/2", "HTTP/2 200\r\n\r\n", HttpError::Connection, 0, "", "status line"},
        {"a header without a colon", "HTTP/1.1 200 OK\r\nContent-Length 2\r\n\r\nok", HttpError::Connection, 0, "",
         "colon"},
        {"a header with a blank in its name", "HTTP/1.1 200 OK\r\nContent Length: 2\r\n\r\nok", HttpError::Connection,
         0, "", "colon"},
        {"a folded header", "HTTP/1.1 200 OK\r\nX-A: 1\r\n  more\r\n\r\n", HttpError::Connection, 0, "", "folded"},
        {"a negative length", "HTTP/1.1 200 OK\r\nContent-Length: -5\r\n\r\nok", HttpError::Connection, 0, "",
         "Content-Length"},
        {"two lengths", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nContent-Length: 3\r\n\r\nok", HttpError::Connection, 0,
         "", "Content-Length"},
        {"the head cut short", "HTTP/1.1 200 OK\r\nContent-Len", HttpError::Connection, 0, "", "inside the status"},
        {"the body cut short", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhalf", HttpError::Connection, 0, "",
         "inside the body"},
        {"a negative chunk size", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n-5\r\nhello\r\n0\r\n\r\n",
         HttpError::Connection, 0, "", "hexadecimal"},
        {"a chunk size written as C", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n0x5\r\nhello\r\n0\r\n\r\n",
         HttpError::Connection, 0, "", "hexadecimal"},
        {"an empty chunk size", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n\r\nhello\r\n0\r\n\r\n",
         HttpError::Connection, 0, "", "hexadecimal"},
        {"a chunk longer than its size", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nhello\r\n0\r\n\r\n",
         HttpError::Connection, 0, "", "longer than its size"},
        {"the chunks cut short", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhel", HttpError::Connection,
         0, "", "inside the body"},
        {"no last chunk", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nok\r\n", HttpError::Connection, 0,
         "", "chunk framing"},
    };
    for (const Case& c : cases)
        ExpectEachWay(c);
}

// kLimits: a head of 256 bytes, a body of 64.
TEST(HttpReplyReader, TheHeadAndTheBodyMayTakeTheirLimitsAndNotOneByteMore) {
    // Builds a head of exactly `length` bytes, its closing blank line included. With the 20-byte
    // length header the start is 44 bytes, so a head of 256 gets 256 - 44 - 4 = 208 bytes of
    // padding. `length` must be at least the start plus 4, or the unsigned subtraction wraps.
    const auto headOf = [](std::size_t length, const std::string& framing) {
        const std::string start = "HTTP/1.1 200 OK\r\n" + framing + "X-Pad: ";
        return start + std::string(length - start.size() - 4, 'p') + "\r\n\r\n";
    };
    const std::string body(64, 'b');
    const std::string length = "Content-Length: 64\r\n";
    const std::string chunked = "Transfer-Encoding: chunked\r\n";
    const char* head = "status line and headers passed 256 bytes";
    const char* tooLarge = "the reply passed the size limit";
    // The interim head is 25 bytes, so with one of 232 the sum is 257, one past the limit. Two
    // chunks of hexadecimal 20 make 32 + 32 = 64 bytes and fit; one of 40 fills the body and the
    // next byte is refused. The length past 64 bits is 2^64 + 5, which would wrap to the 5 bytes
    // of "hello". The zeros before the final 1 spell a small size, yet the line itself is too
    // long.
    const Case cases[] = {
        {"a head of the limit", headOf(256, length) + body, HttpError::None, 200, body},
        {"a head one past", headOf(257, length) + body, HttpError::TooLarge, 0, "", head},
        {"interim heads count toward it", "HTTP/1.1 100 Continue\r\n\r\n" + headOf(256 - 24, length) + body,
         HttpError::TooLarge, 0, "", head},
        {"a status line past it", "HTTP/1.1 200 " + std::string(300, 'x') + "\r\n\r\n", HttpError::TooLarge, 0, "",
         head},
        {"a length of the limit", "HTTP/1.1 200 OK\r\n" + length + "\r\n" + body, HttpError::None, 200, body},
        {"a length one past", "HTTP/1.1 200 OK\r\nContent-Length: 65\r\n\r\n" + body + "b", HttpError::TooLarge, 0, "",
         tooLarge},
        {"a length past 64 bits", "HTTP/1.1 200 OK\r\nContent-Length: 18446744073709551621\r\n\r\nhello",
         HttpError::TooLarge, 0, "", tooLarge},
        {"to the close, the limit", "HTTP/1.0 200 OK\r\n\r\n" + body, HttpError::None, 200, body},
        {"to the close, one past", "HTTP/1.0 200 OK\r\n\r\n" + body + "b", HttpError::TooLarge, 0, "", tooLarge},
        {"chunks of the limit",
         "HTTP/1.1 200 OK\r\n" + chunked + "\r\n20\r\n" + body.substr(32) + "\r\n20\r\n" + body.substr(32) +
             "\r\n0\r\n\r\n",
         HttpError::None, 200, body},
        {"chunks one past", "HTTP/1.1 200 OK\r\n" + chunked + "\r\n40\r\n" + body + "\r\n1\r\nb\r\n0\r\n\r\n",
         HttpError::TooLarge, 0, "", tooLarge},
        {"a chunk size of 2^64 - 1", "HTTP/1.1 200 OK\r\n" + chunked + "\r\nFFFFFFFFFFFFFFFF\r\nhello\r\n0\r\n\r\n",
         HttpError::TooLarge, 0, "", tooLarge},
        // Read modulo 2^64 this would be a chunk of 5.
        {"a chunk size past 2^64", "HTTP/1.1 200 OK\r\n" + chunked + "\r\n10000000000000005\r\nhello\r\n0\r\n\r\n",
         HttpError::TooLarge, 0, "", tooLarge},
        {"a chunk size of 7FFF...0", "HTTP/1.1 200 OK\r\n" + chunked + "\r\n7" + std::string(40, 'F') + "0\r\nhi\r\n",
         HttpError::TooLarge, 0, "", tooLarge},
        {"a chunk line past the head limit", "HTTP/1.1 200 OK\r\n" + chunked + "\r\n" + std::string(300, '0') + "1\r\n",
         HttpError::TooLarge, 0, "", tooLarge},
    };
    for (const Case& c : cases)
        ExpectEachWay(c);
}

// Before the limits were the reader's own, an endless header drove the game past 2.7 GB in 20 s.
TEST(HttpReplyReader, EndlessHeadsAndFramingStopBeingReadWithinTheLimits) {
    const std::string chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    // A table type of its own, as these cases need a text to repeat and all expect the same error.
    const struct {
        const char* name;
        std::string start;
        std::string endless;
        const char* detail;
    } cases[] = {
        {"header lines", "HTTP/1.1 200 OK\r\n", "X-A: b\r\n", "status line and headers passed"},
        {"one header line", "HTTP/1.1 200 OK\r\nX-A: ", "b", "status line and headers passed"},
        {"interim heads", "", "HTTP/1.1 100 Continue\r\n\r\n", "status line and headers passed"},
        {"one-byte chunks", chunked, "1\r\nx\r\n", "size limit"},
        {"endless trailers", chunked + "0\r\n", "X: 0\r\n", "size limit"},
        {"a chunk size of zeros", chunked, "0", "size limit"},
        {"chunk extensions", chunked + "1;", "a", "size limit"},
    };
    // 256 + 2 * 64 = 384 bytes, counting what the reader took ahead of use. One-byte chunks show
    // why framing must count too: with a 47-byte head and 6 bytes per chunk, 65 body bytes would
    // need 47 + 65 * 6 = 437.
    const std::size_t mostTaken = kLimits.maxHeadBytes + 2 * kLimits.maxBodyBytes;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedStream stream(c.start, kWhole, c.endless);
        const HttpResponse answer = engine::ReadReply(stream, kLimits);
        EXPECT_EQ(answer.error, HttpError::TooLarge) << answer.detail;
        EXPECT_NE(answer.detail.find(c.detail), std::string::npos) << answer.detail;
        EXPECT_LE(stream.Taken(), mostTaken);
    }
}

// Where the stream merely ended, these same replies would be Connection errors; a failure given by
// the stream has to come through with its own kind and text.
TEST(HttpReplyReader, TheConnectionsOwnFailureIsTheAnswer) {
    const HttpResponse timedOut = engine::HttpFailure(HttpError::Timeout, "no complete reply within 10 ms");
    // The connection fails at four stages: before a byte has come, within the head, within a body
    // of known length, and right after a chunk size.
    for (const std::string sent : {"", "HTTP/1.1 200 OK\r\n", "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhalf",
                                   "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\n"}) {
        SCOPED_TRACE(sent);
        ScriptedStream stream(sent, kWhole, "", timedOut);
        const HttpResponse answer = engine::ReadReply(stream, kLimits);
        EXPECT_EQ(answer.error, HttpError::Timeout);
        EXPECT_EQ(answer.detail, timedOut.detail);
        // The "half" that did arrive is dropped, so a caller cannot take a partial body for a
        // reply.
        EXPECT_TRUE(answer.body.empty());
    }
}

} // namespace
