/*
 * Reads a reply's status line and headers and decides how the end of its body is found. ParseHead
 * takes lines off the front of a view, so the pieces it checks are slices of the caller's text. It
 * gathers Transfer-Encoding and Content-Length as they come and picks the framing after the last
 * line, so their order does not matter. The first flaw ends the parse with a failure.
 */
#include "engine/net/HttpHead.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <optional>

namespace engine {

namespace {

constexpr std::string_view kBlanks = " \t";

HttpResponse Bad(std::string detail) {
    return HttpFailure(HttpError::Connection, std::move(detail));
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsTokenChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) ||
           std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool SameNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The next line of `lines` without its LF (and CR), taken off the front.
std::string_view TakeLine(std::string_view& lines) {
    const auto end = lines.find('\n');
    // Without an LF, end is npos: the line is all that remains and lines becomes empty.
    std::string_view line = lines.substr(0, end);
    lines.remove_prefix(end == std::string_view::npos ? lines.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

std::optional<int> ParseStatusLine(std::string_view line) {
    constexpr std::string_view kVersion = "HTTP/1.";
    // The size test comes first because the rest index directly: in "HTTP/1.1 200 OK" the digit is
    // at 7, the space at 8 and the code at 9 to 11.
    if (line.size() < 12 || line.substr(0, kVersion.size()) != kVersion || !IsDigit(line[7]) || line[8] != ' ' ||
        !std::all_of(line.begin() + 9, line.begin() + 12, IsDigit) || line[9] == '0' ||
        (line.size() > 12 && line[12] != ' '))
        return std::nullopt;
    return (line[9] - '0') * 100 + (line[10] - '0') * 10 + (line[11] - '0');
}

// Digits only; a value past 64 bits saturates.
std::optional<std::uint64_t> ParseLength(std::string_view text) {
    if (text.empty() || !std::all_of(text.begin(), text.end(), IsDigit)) return std::nullopt;
    constexpr auto kMost = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t value = 0;
    for (char c : text) {
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Tested before multiplying, so the sum cannot wrap: (kMost - digit) / 10 is the largest
        // value that still leaves room for the digit. Once at kMost, it stays there.
        value = value > (kMost - digit) / 10 ? kMost : value * 10 + digit;
    }
    return value;
}

std::string_view LastCoding(std::string_view codings) {
    const auto comma = codings.rfind(',');
    // "gzip, chunked" gives "chunked".
    return Trimmed(comma == std::string_view::npos ? codings : codings.substr(comma + 1));
}

} // namespace

std::variant<HttpHead, HttpResponse> ParseHead(std::string_view lines) {
    HttpHead head;
    const auto status = ParseStatusLine(TakeLine(lines));
    if (!status) return Bad("the reply does not start with an HTTP/1 status line");
    head.status = *status;

    std::optional<std::uint64_t> length;
    bool encoded = false;
    bool chunked = false;
    while (!lines.empty()) {
        const std::string_view line = TakeLine(lines);
        if (!line.empty() && kBlanks.find(line.front()) != std::string_view::npos)
            return Bad("a header line is folded onto the one before");
        const auto colon = line.find(':');
        const std::string_view name = line.substr(0, colon);
        // An empty line fails here too, having no colon, and so does a blank before the colon,
        // which is no token character.
        if (colon == std::string_view::npos || name.empty() || !std::all_of(name.begin(), name.end(), IsTokenChar))
            return Bad("a header line is not a name, a colon and a value");
        const std::string_view value = Trimmed(line.substr(colon + 1));
        if (SameNoCase(name, "Transfer-Encoding")) {
            encoded = true;
            // A later Transfer-Encoding line overrides an earlier one, so the last coding of all
            // decides.
            chunked = SameNoCase(LastCoding(value), "chunked");
        } else if (SameNoCase(name, "Content-Length")) {
            const auto parsed = ParseLength(value);
            // Values are compared, not text, so "5" and "05" agree.
            if (!parsed || (length && *length != *parsed)) return Bad("the reply's Content-Length is not one number");
            length = parsed;
        }
    }

    // The status goes first: a 304 with Content-Length: 120 still has no body. Transfer-Encoding
    // then outranks a length, and with neither the default UntilClose stays.
    if (head.status < 200 || head.status == 204 || head.status == 304)
        head.framing = BodyFraming::None;
    else if (encoded)
        head.framing = chunked ? BodyFraming::Chunked : BodyFraming::UntilClose;
    else if (length) {
        head.framing = BodyFraming::Length;
        head.length = *length;
    }
    return head;
}

} // namespace engine
