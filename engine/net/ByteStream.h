#pragma once
// ByteStream: the bytes of one connection, as the request writes and the reply reader takes them.
// - Read gives what has come, at least one byte and at most `most`, waiting as the stream's wait allows; 0 bytes
//   and no failure at the end of the stream.
// - Write sends all `length` bytes, or fails.
// - A failure carries the error kind and its detail for the answer; the stream is not used after one.
#include "engine/net/HttpResponse.h"

#include <cstddef>
#include <optional>

namespace engine {

struct IoResult {
    std::size_t bytes = 0;
    std::optional<HttpResponse> failure;
};

class ByteStream {
public:
    virtual ~ByteStream() = default;
    virtual IoResult Read(char* into, std::size_t most) = 0;
    virtual IoResult Write(const char* from, std::size_t length) = 0;
};

} // namespace engine
