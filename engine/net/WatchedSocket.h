#pragma once
// WatchedSocket: a TCP connection that another thread reads, held here so that a watchdog can count what that
// reader has taken and cut the connection off (Linux).
// - Hold(socket) keeps a duplicate of it: the number stays valid and ours until Release, whatever the reader does
//   with its own.
// - Taken: the bytes received minus those still waiting to be read, asked in that order, so that data arriving in
//   between is never counted as taken. Nothing when none is held or it is no connected TCP socket.
// - Cut disconnects it at once: the peer gets a reset and the reader's next read fails with an error, never an end
//   of stream, so a half-read line is not taken for a whole one.
// - Safe from any thread.
#include <cstdint>
#include <mutex>
#include <optional>

namespace engine {

class WatchedSocket {
public:
    WatchedSocket() = default;
    ~WatchedSocket();
    WatchedSocket(const WatchedSocket&) = delete;
    WatchedSocket& operator=(const WatchedSocket&) = delete;

    void Hold(int socket);
    void Release();
    std::optional<std::uint64_t> Taken();
    void Cut();

private:
    std::mutex mutex;
    int held = -1;
};

} // namespace engine
