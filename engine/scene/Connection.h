#pragma once
// Connection: the lifetime of one listener, wherever it listens (a Signal, the game's bus, a host message).
// - Destroying, reassigning or disconnecting it removes the listener; it is movable, never copied.
// - IsConnected says whether the listener is still there: false once disconnected, moved from, or when what it
//   listened to has gone.
#include <functional>
#include <utility>

namespace engine {

class Connection {
public:
    Connection() = default;
    // `disconnect` removes the listener (run at most once); `connected` answers IsConnected until then.
    Connection(std::function<void()> disconnect, std::function<bool()> connected)
        : disconnect(std::move(disconnect)), connected(std::move(connected)) {}
    Connection(Connection&& other) noexcept
        : disconnect(std::exchange(other.disconnect, nullptr)), connected(std::exchange(other.connected, nullptr)) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            disconnect = std::exchange(other.disconnect, nullptr);
            connected = std::exchange(other.connected, nullptr);
        }
        return *this;
    }
    ~Connection() { Disconnect(); }

    void Disconnect() {
        connected = nullptr;
        if (disconnect) std::exchange(disconnect, nullptr)();
    }
    bool IsConnected() const { return disconnect && connected && connected(); }

private:
    std::function<void()> disconnect;
    std::function<bool()> connected;
};

} // namespace engine
