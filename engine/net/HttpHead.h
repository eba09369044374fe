#pragma once
// HttpHead: the status line and headers of an HTTP/1.x reply, read by hand, and how its body is framed.
// - The status line is "HTTP/1." and a digit, a space, three digits (100 to 999), then the end of the line or a space
// and any
//   reason.
// - Each line ends in LF, with or without CR before it. A header is a name of token characters, a colon and a value
//   whose blanks around it are dropped; a line folded onto the one before is refused.
// - Framing: no body for 1xx, 204 and 304; chunked when the last coding of Transfer-Encoding is "chunked"; to the
//   close for any other coding; else Content-Length (digits only, repeats must agree, a value past what 64 bits
//   hold reads as the largest they do); else to the close.
// - Any other flaw is a Connection failure that names it.
#include "engine/net/HttpResponse.h"

#include <cstdint>
#include <string_view>
#include <variant>

namespace engine {

enum class BodyFraming { None, Length, Chunked, UntilClose };

struct HttpHead {
    int status = 0;
    BodyFraming framing = BodyFraming::UntilClose;
    std::uint64_t length = 0; // with BodyFraming::Length
};

// `lines`: the status line and the header lines, each with its LF, without the blank line that ends them.
std::variant<HttpHead, HttpResponse> ParseHead(std::string_view lines);

} // namespace engine
