/*
 * Puts the ways a request can end into words and builds the response for one that failed, its
 * status 0 and its body empty.
 */
#include "engine/net/HttpResponse.h"

namespace engine {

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
    // Reached only by a value that is none of the enumerators.
    return "unknown";
}

HttpResponse HttpFailure(HttpError error, std::string detail) {
    HttpResponse response;
    response.error = error;
    response.detail = std::move(detail);
    return response;
}

} // namespace engine
