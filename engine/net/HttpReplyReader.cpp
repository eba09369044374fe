/*
 * Turns the bytes of one connection into one HttpResponse. ReadReply makes a ReplyReader for a
 * single use, whose Read takes the head first and then the body by the framing that head named.
 * Both work on one buffer: Fill is the only step that asks the stream for bytes, Consume and Take
 * move past them, and whatever arrives beyond the head stays there as the start of the body. A
 * step that returns false has already put its reason into `failure`, which Read gives back in
 * place of the half-filled response.
 */
#include "engine/net/HttpReplyReader.h"

#include "engine/net/HttpHead.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

namespace {

constexpr std::size_t kReadBlock = 16u << 10;
constexpr auto kMost = std::numeric_limits<std::uint64_t>::max();
constexpr const char* kTooLarge = "the reply passed the size limit";

// Where the first blank line of `text` begins (the length of the lines before it) and how long the head is with it.
struct HeadEnd {
    std::size_t lines;
    std::size_t whole;
};

// A blank line shows as a line break followed by another, with or without '\r'. In "A: b\r\n\r\n"
// the '\n' at 5 is followed by "\r\n", so lines is 6 and whole is 8. A '\n' too near the end of
// the text to decide is passed over, so the caller must search it again once more has come.
std::optional<HeadEnd> FindHeadEnd(std::string_view text, std::size_t from) {
    for (auto at = text.find('\n', from); at != std::string_view::npos; at = text.find('\n', at + 1)) {
        if (at + 1 < text.size() && text[at + 1] == '\n') return HeadEnd{at + 1, at + 2};
        if (at + 2 < text.size() && text[at + 1] == '\r' && text[at + 2] == '\n') return HeadEnd{at + 1, at + 3};
    }
    return std::nullopt;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The size at the front of a chunk's line, before any extension; a size past 64 bits reads as the largest.
std::optional<std::uint64_t> ParseChunkSize(std::string_view line) {
    std::size_t digits = 0;
    std::uint64_t size = 0;
    for (; digits < line.size() && HexValue(line[digits]) >= 0; ++digits)
        size = size > (kMost >> 4) ? kMost : size << 4 | static_cast<std::uint64_t>(HexValue(line[digits]));
    const auto rest = line.find_first_not_of(" \t", digits);
    // Blanks may follow the digits, then the end or a ';': "1a ;x" is 26, while "1g" and an empty
    // line are refused.
    if (digits == 0 || (rest != std::string_view::npos && line[rest] != ';')) return std::nullopt;
    return size;
}

// Both steps stop at kMost where they would wrap, as a wrapped budget would cut off ordinary
// replies.
std::uint64_t ReplyBudget(const ReplyLimits& limits) {
    const std::uint64_t twice = limits.maxBodyBytes > kMost / 2 ? kMost : 2 * std::uint64_t{limits.maxBodyBytes};
    return twice > kMost - limits.maxHeadBytes ? kMost : twice + limits.maxHeadBytes;
}

class ReplyReader {
public:
    ReplyReader(ByteStream& stream, const ReplyLimits& limits)
        : stream(stream), limits(limits), budget(ReplyBudget(limits)) {}

    HttpResponse Read();

private:
    bool ReadHead(HttpHead& head);
    bool ReadBody(const HttpHead& head, std::string& body);
    bool ReadLength(std::uint64_t length, std::string& body);
    bool ReadChunks(std::string& body);
    bool ReadToClose(std::string& body);
    // One line of the chunk framing, without its line break.
    bool ReadLine(std::string& line);

    // Adds up to `most` bytes from the stream to what is unread; `ended` tells the end of the stream.
    bool Fill(std::size_t most);
    std::string_view Unread() const { return std::string_view(buffer).substr(start); }
    void Consume(std::size_t count) { start += count; }
    // Moves up to `count` unread bytes onto `into`.
    void Take(std::uint64_t count, std::string& into);
    bool Fail(HttpError error, std::string detail);

    ByteStream& stream;
    ReplyLimits limits;
    std::uint64_t budget; // what the whole reply may take from the stream
    std::uint64_t taken = 0;
    std::string buffer;
    std::size_t start = 0; // of the unread bytes in buffer
    bool ended = false;
    std::optional<HttpResponse> failure;
};

HttpResponse ReplyReader::Read() {
    HttpHead head;
    HttpResponse response;
    if (!ReadHead(head) || !ReadBody(head, response.body)) return std::move(*failure);
    response.status = head.status;
    return response;
}

bool ReplyReader::ReadHead(HttpHead& head) {
    std::size_t passed = 0; // by interim heads
    while (true) {
        std::size_t searched = 0;
        std::optional<HeadEnd> end;
        while (!(end = FindHeadEnd(Unread(), searched))) {
            // Interim heads already consumed count too, so a row of them cannot outrun the limit.
            // With a limit of 100, 30 bytes passed and 20 unread, the next Fill may ask for 50.
            // The search comes before this check, so a head of exactly the limit is still
            // accepted.
            const std::size_t held = passed + Unread().size();
            if (held >= limits.maxHeadBytes)
                return Fail(HttpError::TooLarge,
                            fmt::format("the status line and headers passed {} bytes", limits.maxHeadBytes));
            // The last two bytes are searched again: a '\n' there may be the start of "\n\r\n"
            // with the rest still to come. Earlier ones are settled, so a long head is not
            // rescanned from its front.
            searched = Unread().size() > 2 ? Unread().size() - 2 : 0;
            if (!Fill(limits.maxHeadBytes - held)) return false;
            if (ended)
                return Fail(HttpError::Connection, held == 0 ? "the server closed the connection without a reply"
                                                             : "the connection closed inside the status line and "
                                                               "headers");
        }
        auto parsed = ParseHead(Unread().substr(0, end->lines));
        if (auto* bad = std::get_if<HttpResponse>(&parsed)) {
            failure = std::move(*bad);
            return false;
        }
        head = std::get<HttpHead>(parsed);
        Consume(end->whole);
        passed += end->whole;
        // A 1xx head is dropped and the loop looks for the next one, perhaps already in the
        // buffer.
        if (head.status >= 200) return true;
    }
}

bool ReplyReader::ReadBody(const HttpHead& head, std::string& body) {
    switch (head.framing) {
    case BodyFraming::None:
        return true;
    case BodyFraming::Length:
        return ReadLength(head.length, body);
    case BodyFraming::Chunked:
        return ReadChunks(body);
    case BodyFraming::UntilClose:
        return ReadToClose(body);
    }
    return true;
}

bool ReplyReader::ReadLength(std::uint64_t length, std::string& body) {
    // Earlier chunks passed this same check, so body.size() is within the limit and the
    // subtraction cannot wrap, as adding the length to it could. With a limit of 100 and 70 held,
    // a chunk of 31 is refused before its data is read.
    if (length > limits.maxBodyBytes - body.size()) return Fail(HttpError::TooLarge, kTooLarge);
    const std::size_t end = body.size() + static_cast<std::size_t>(length);
    while (true) {
        // Buffered bytes go first; a length of 0 or a body that came along with the head then
        // needs no read.
        Take(end - body.size(), body);
        if (body.size() == end) return true;
        if (!Fill(end - body.size())) return false;
        if (ended) return Fail(HttpError::Connection, "the connection closed inside the body");
    }
}

bool ReplyReader::ReadChunks(std::string& body) {
    std::string line;
    while (true) {
        if (!ReadLine(line)) return false;
        const auto size = ParseChunkSize(line);
        if (!size) return Fail(HttpError::Connection, "a chunk's size is not a hexadecimal number");
        if (*size == 0) break;
        // The data is followed by a line break of its own, which the second ReadLine must give
        // back as an empty line.
        if (!ReadLength(*size, body) || !ReadLine(line)) return false;
        if (!line.empty()) return Fail(HttpError::Connection, "a chunk is longer than its size");
    }
    do { // the trailers, to the blank line that ends the reply
        if (!ReadLine(line)) return false;
    } while (!line.empty());
    return true;
}

bool ReplyReader::ReadToClose(std::string& body) {
    while (true) {
        Take(kMost, body);
        if (body.size() > limits.maxBodyBytes) return Fail(HttpError::TooLarge, kTooLarge);
        // Asks for one byte beyond the limit to tell a body that just fits from a longer one: with
        // 100 of 100 held it asks for 1, and either the stream ends, which is success here, or the
        // next turn fails.
        if (!Fill(limits.maxBodyBytes + 1 - body.size())) return false;
        if (ended) return true;
    }
}

bool ReplyReader::ReadLine(std::string& line) {
    std::size_t searched = 0;
    while (true) {
        // Taken anew on each turn, because Fill moves the buffer under any earlier view.
        const std::string_view unread = Unread();
        const auto end = unread.find('\n', searched);
        // Without a '\n' `end` is larger than any size, so the unfinished line's length is
        // measured instead.
        if (std::min(end, unread.size()) > limits.maxHeadBytes) return Fail(HttpError::TooLarge, kTooLarge);
        if (end != std::string_view::npos) {
            line.assign(unread.substr(0, end > 0 && unread[end - 1] == '\r' ? end - 1 : end));
            Consume(end + 1);
            return true;
        }
        searched = unread.size();
        if (!Fill(kReadBlock)) return false;
        if (ended) return Fail(HttpError::Connection, "the connection closed inside the chunk framing");
    }
}

// `most` must not be 0: a read that brings no bytes is taken for the end of the stream.
bool ReplyReader::Fill(std::size_t most) {
    if (taken >= budget) return Fail(HttpError::TooLarge, kTooLarge);
    const std::size_t asked = static_cast<std::size_t>(std::min<std::uint64_t>({most, kReadBlock, budget - taken}));
    // Dropping the consumed bytes here keeps the buffer to what is unread plus one block.
    buffer.erase(0, start);
    start = 0;
    const std::size_t held = buffer.size();
    buffer.resize(held + asked);
    IoResult got = stream.Read(buffer.data() + held, asked);
    // Cuts off the room that was not filled, on a failure as well, so Unread never shows bytes the
    // stream did not give.
    buffer.resize(held + got.bytes);
    if (got.failure) {
        failure = std::move(got.failure);
        return false;
    }
    taken += got.bytes;
    ended = got.bytes == 0;
    return true;
}

void ReplyReader::Take(std::uint64_t count, std::string& into) {
    const std::string_view unread = Unread();
    const std::size_t moved = static_cast<std::size_t>(std::min<std::uint64_t>(count, unread.size()));
    into.append(unread.substr(0, moved));
    Consume(moved);
}

bool ReplyReader::Fail(HttpError error, std::string detail) {
    failure = HttpFailure(error, std::move(detail));
    return false;
}

} // namespace

HttpResponse ReadReply(ByteStream& stream, const ReplyLimits& limits) {
    return ReplyReader(stream, limits).Read();
}

} // namespace engine
