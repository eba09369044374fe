#pragma once
// SocketStream: a plain TCP connection as a ByteStream; every read and write waits on the request's SocketWait, so
// the deadline and a stop end it at once. The socket stays its owner's.
#include "engine/net/ByteStream.h"
#include "engine/net/SocketWait.h"

namespace engine {

class SocketStream : public ByteStream {
public:
    SocketStream(int socket, const SocketWait& wait) : socket(socket), wait(wait) {}

    IoResult Read(char* into, std::size_t most) override;
    IoResult Write(const char* from, std::size_t length) override;

private:
    int socket;
    const SocketWait& wait;
};

} // namespace engine
