#pragma once
// WebUrl: the one reader of http(s) addresses, shared by the HTTP client and the URL opener.
// - Only "http" and "https" (any case) are accepted, with a host and an optional port 1..65535.
// - Spaces, control characters and user info ("user@host") are refused: such text is never an address we open.
// - The fragment is dropped; the target is "/" when the address has no path.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct WebUrl {
    bool secure = false; // https
    std::string host;
    int port = 0;       // the scheme's default when the address names none
    std::string target; // path and query, as sent in the request line

    // "host", or "host:port" when the port is not the scheme's default: the request's Host header.
    std::string Authority() const;

    static std::optional<WebUrl> Parse(std::string_view text);
};

} // namespace engine
