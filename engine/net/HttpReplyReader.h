#pragma once
// ReadReply: one HTTP/1.x reply from a connection that closes after it, read within the client's limits.
// - The head (the status line and headers, with any interim 1xx heads before them) may take maxHeadBytes: a head
//   that has not ended there is TooLarge.
// - The body is read by its framing (Content-Length, chunked, or to the close). A body past maxBodyBytes is
//   TooLarge, and so is a chunk framing line past maxHeadBytes or a reply past maxHeadBytes + 2 × maxBodyBytes in
//   all, so that endless framing ends too.
// - Nothing past those limits is read or held, whatever the server sends, and nothing recurses per byte.
// - A head or body cut short, a bad status line or header, a bad chunk size: Connection. The stream's own failures
//   (the deadline, a stop, a broken connection) are answered as they came.
#include "engine/net/ByteStream.h"
#include "engine/net/HttpResponse.h"

#include <cstddef>

namespace engine {

struct ReplyLimits {
    std::size_t maxHeadBytes = 0;
    std::size_t maxBodyBytes = 0;
};

HttpResponse ReadReply(ByteStream& stream, const ReplyLimits& limits);

} // namespace engine
