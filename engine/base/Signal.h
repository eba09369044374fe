#pragma once
// Signal: a list of listeners called in the order they connected.
// - Connect returns a Connection; the listener stays until that Connection is destroyed or disconnected.
// - Emit calls a snapshot: listeners connected during an emit wait for the next one, listeners
//   disconnected during an emit are not called.
// - A Connection may outlive its Signal.
#include "engine/base/Connection.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class... Args> class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    Connection Connect(std::function<void(Args...)> listener) {
        auto entry = std::make_shared<Entry>(Entry{std::move(listener), true});
        listeners->push_back(entry);
        std::weak_ptr<std::vector<std::shared_ptr<Entry>>> weakList = listeners;
        return Connection(
            [weakList, entry] {
                entry->connected = false;
                if (auto list = weakList.lock()) std::erase(*list, entry);
            },
            [weakList, entry] { return entry->connected && !weakList.expired(); });
    }

    void Emit(Args... args) const {
        const auto snapshot = *listeners;
        for (const auto& entry : snapshot) {
            if (entry->connected) entry->listener(args...);
        }
    }

private:
    struct Entry {
        std::function<void(Args...)> listener;
        bool connected;
    };
    std::shared_ptr<std::vector<std::shared_ptr<Entry>>> listeners =
        std::make_shared<std::vector<std::shared_ptr<Entry>>>();
};

} // namespace engine
