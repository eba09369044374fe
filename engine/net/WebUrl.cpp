/*
 * Splits an http or https address into the parts a request needs, refusing what it cannot use
 * instead of repairing it. Parse checks the characters first, then cuts the scheme, the fragment
 * and the authority off in turn; Authority joins host and port again.
 */
#include "engine/net/WebUrl.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace engine {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // tolower is undefined for a negative char, hence the casts.
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

bool HasSpaceOrControl(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

bool IsHostName(std::string_view host) {
    return !host.empty() && std::all_of(host.begin(), host.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-';
    });
}

std::optional<int> ParsePort(std::string_view text) {
    int port = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    // All of the text must be the number: "80x" stops early, "" and a value too large for int are
    // errors, and "-1" or "0" parse but fall outside the range.
    if (error != std::errc() || end != text.data() + text.size() || port < 1 || port > 65535) return std::nullopt;
    return port;
}

} // namespace

std::string WebUrl::Authority() const {
    // The port is left out only when it is the scheme's own: 443 with secure gives the bare host,
    // 8443 gives host:8443.
    return port == (secure ? 443 : 80) ? host : host + ":" + std::to_string(port);
}

std::optional<WebUrl> WebUrl::Parse(std::string_view text) {
    // The target is copied as it stands, so this is what keeps spaces and line breaks out of it.
    if (HasSpaceOrControl(text)) return std::nullopt;
    WebUrl url;
    if (StartsWithNoCase(text, "https://")) {
        url.secure = true;
        text.remove_prefix(8);
    } else if (StartsWithNoCase(text, "http://")) {
        text.remove_prefix(7);
    } else {
        return std::nullopt;
    }
    // Cut before the authority is sought, so that a '/' or '?' inside the fragment is not taken
    // for the target's start.
    text = text.substr(0, text.find('#'));
    auto authorityEnd = std::min(text.find_first_of("/?"), text.size());
    std::string_view authority = text.substr(0, authorityEnd);
    std::string_view target = text.substr(authorityEnd);

    auto colon = authority.find(':');
    std::string_view host = authority.substr(0, colon);
    // User info is refused too: '@' is no host character, and after a colon it fails as a port.
    if (!IsHostName(host)) return std::nullopt;
    url.host = std::string(host);
    url.port = url.secure ? 443 : 80;
    if (colon != std::string_view::npos) {
        auto port = ParsePort(authority.substr(colon + 1));
        if (!port) return std::nullopt;
        url.port = *port;
    }
    // A target has to start with '/': nothing becomes "/", and "?x=1" becomes "/?x=1".
    url.target = target.empty() ? "/" : (target.front() == '?' ? "/" + std::string(target) : std::string(target));
    return url;
}

} // namespace engine
