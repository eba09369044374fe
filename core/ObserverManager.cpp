/*
 * Keeps the table from event id to argument types and listeners, in order of registration. Add
 * hands out a Subscription that reaches the table only through a weak pointer, so it may outlive
 * the manager. Snapshot gives the listeners to call, and FlushLater runs the broadcasts put off
 * until then.
 */
#include "core/ObserverManager.h"

#include "engine/platform/Log.h"

#include <unordered_map>
#include <vector>

namespace {
ObserverManager* current = nullptr;
}

struct ObserverManager::State {
    struct Slot {
        std::type_index signature;
        std::vector<std::shared_ptr<Listener>> listeners;
    };
    std::unordered_map<std::string, Slot> eventTable;
    // Over every slot, kept as they change: long runs ask for it every frame.
    std::size_t listenerCount = 0;

    void Remove(const std::string& id, const std::shared_ptr<Listener>& listener) {
        auto slot = eventTable.find(id);
        if (slot == eventTable.end()) return;
        auto& listeners = slot->second.listeners;
        // The erased count is 0 for a listener no longer in the slot, so a late disconnect leaves
        // the total right.
        listenerCount -= static_cast<std::size_t>(std::erase(listeners, listener));
        // An id without listeners is dropped, so listeners of other argument types may register under it later.
        if (listeners.empty()) eventTable.erase(slot);
    }
};

ObserverManager::ObserverManager() : state(std::make_shared<State>()) {
    // A second manager does not replace the first, nor take over when the first is destroyed;
    // Instance then gives null.
    if (!current) current = this;
}

ObserverManager::~ObserverManager() {
    if (current == this) current = nullptr;
}

ObserverManager* ObserverManager::Instance() {
    return current;
}

Subscription ObserverManager::Add(std::string_view id, std::type_index signature, std::shared_ptr<Listener> listener) {
    auto [slot, added] = state->eventTable.try_emplace(std::string(id), State::Slot{signature, {}});
    if (!added && slot->second.signature != signature) {
        engine::Log::Error("Listener of event \"{}\" refused: its argument types differ from the registered ones", id);
        return {};
    }
    slot->second.listeners.push_back(listener);
    ++state->listenerCount;
    std::weak_ptr<State> bus = state;
    return Subscription(
        [bus, id = std::string(id), listener](bool ownerGone) {
            // Marked before removal, so whoever holds an earlier Snapshot can see that the
            // listener is gone.
            listener->removed = true;
            listener->ownerGone = ownerGone;
            if (auto live = bus.lock()) live->Remove(id, listener);
        },
        [bus, listener] { return !listener->removed && !bus.expired(); });
}

void ObserverManager::RemoveListener(Subscription& subscription) {
    subscription.Disconnect();
}

void ObserverManager::Cleanup() {
    state->listenerCount = 0;
    // Taking the table out first means that a disconnect from here on finds no slot and cannot
    // lower the zeroed count.
    for (auto& [id, slot] : std::exchange(state->eventTable, {})) {
        for (const auto& listener : slot.listeners)
            listener->removed = true;
    }
}

std::size_t ObserverManager::ListenerCount() const {
    return state->listenerCount;
}

std::vector<std::shared_ptr<ObserverManager::Listener>> ObserverManager::Snapshot(std::string_view id,
                                                                                  std::type_index signature) const {
    auto slot = state->eventTable.find(std::string(id));
    if (slot == state->eventTable.end() || slot->second.signature != signature) return {};
    // Returns a copy, so listeners may come and go while the caller walks it.
    return slot->second.listeners;
}

void ObserverManager::FlushLater() {
    // A broadcast queued during this loop lands in the emptied list and waits for the next flush.
    auto due = std::exchange(laterBroadcasts, {});
    for (auto& entry : due) {
        entry.broadcast();
        remainLaterBroadcastEventList.erase(entry.id);
    }
}
