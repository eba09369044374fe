#pragma once
// Connection: the lifetime of one listener, wherever it listens (a Signal, the game's bus, a host message).
// - Destroying, reassigning or disconnecting it removes the listener; it is movable, never copied.
// - IsConnected says whether the listener is still there: false once disconnected, moved from, or when what it
//   listened to has gone.
// - What it listens to may learn whether the Connection itself went (its holder is being destroyed) or was
//   disconnected or reassigned while its holder lives: the bus still calls the latter in a broadcast under way.
#include <functional>
#include <utility>

namespace engine {

class Connection {
public:
    Connection() = default;
    // `disconnect` removes the listener (run at most once); `connected` answers IsConnected until then.
    Connection(std::function<void()> disconnect, std::function<bool()> connected)
        : Connection([remove = std::move(disconnect)](bool) { remove(); }, std::move(connected)) {}
    // As above; `disconnect` is told true when the Connection is destroyed, false when disconnected or reassigned.
    Connection(std::function<void(bool holderGone)> disconnect, std::function<bool()> connected)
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
    ~Connection() { Remove(true); }

    void Disconnect() { Remove(false); }
    bool IsConnected() const { return disconnect && connected && connected(); }

private:
    void Remove(bool holderGone) {
        connected = nullptr;
        if (disconnect) std::exchange(disconnect, nullptr)(holderGone);
    }

    std::function<void(bool)> disconnect;
    std::function<bool()> connected;
};

} // namespace engine
