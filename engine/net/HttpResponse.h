#pragma once
// HttpError and HttpResponse: how a GET ended, as every part of the client reports it.
#include <string>

namespace engine {

enum class HttpError {
    None,       // a reply came; look at its status
    BadUrl,     // not an http(s) address we can send to
    Connection, // refused, unreachable, reset, cut short, or not HTTP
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

// A request that ended with `error`; `detail` says how.
HttpResponse HttpFailure(HttpError error, std::string detail);

} // namespace engine
