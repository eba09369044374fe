#pragma once
// ObserverManager: the game's event bus. Parts that hold no reference to each other announce changes here.
// - An event is a typed descriptor (ObserverEvent<Args...>, see ObserverConfig.h): a broadcast or a listener
//   whose argument types differ from the descriptor's does not compile.
// - AddListener returns a Subscription (an engine::Connection); the listener stays registered while it lives.
//   Keep it as a member of the listening object, so the listener goes when its owner goes. A Subscription
//   outliving the bus does nothing when it goes.
// - Broadcast calls the listeners at once, in the order they were added, over the set registered when it began:
//   a listener added during a broadcast is first called by the next one; a listener removed during a broadcast is
//   still called by the broadcast under way, unless its Subscription was destroyed (its owner is going, and
//   calling it would touch what is being destroyed).
// - LaterBroadcast queues one broadcast per event id until FlushLater(); further calls for an id already queued
//   are ignored, whatever their arguments.
// - Two descriptors may share an id text with different argument types: a listener of the second kind is refused
//   (logged) while listeners of the first are registered, and a broadcast of the other kind reaches nobody.
// - Main thread only.
#include "engine/base/Connection.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_set>
#include <utility>
#include <vector>

// The id of an event and, in its type, the arguments it carries (none to three).
template <typename... Args> struct ObserverEvent {
    static_assert(sizeof...(Args) <= 3, "an event carries at most three arguments");
    std::string_view id;
};

// A listener's registration; removes it when destroyed or reassigned. Empty when default-made or refused.
using Subscription = engine::Connection;

class ObserverManager {
public:
    ObserverManager();
    ~ObserverManager();
    ObserverManager(const ObserverManager&) = delete;
    ObserverManager& operator=(const ObserverManager&) = delete;

    // The bus of the running game, or null when there is none.
    static ObserverManager* Instance();

    // --- listeners
    template <typename... Args>
    [[nodiscard]] Subscription AddListener(const ObserverEvent<Args...>& event,
                                           std::type_identity_t<std::function<void(const Args&...)>> callback);
    // Calls owner->method(args...); the owner keeps the returned Subscription.
    template <typename... Args, typename Owner, typename Method>
    [[nodiscard]] Subscription AddListener(const ObserverEvent<Args...>& event, Owner* owner, Method method);
    void RemoveListener(Subscription& subscription);
    // Removes every listener of every id; their Subscriptions report disconnected. Queued LaterBroadcasts stay.
    void Cleanup();
    // How many listeners are registered, over every id (long runs check that it stays bounded).
    std::size_t ListenerCount() const;

    // --- broadcasting
    template <typename... Args>
    void Broadcast(const ObserverEvent<Args...>& event, const std::type_identity_t<Args>&... args);
    template <typename... Args>
    void LaterBroadcast(const ObserverEvent<Args...>& event, std::type_identity_t<Args>... args);

    // Runs the queued LaterBroadcasts in the order they were queued. The frame loop calls it once a frame, after
    // every update of the frame. A LaterBroadcast queued while flushing waits for the next flush.
    void FlushLater();

    struct Listener {
        virtual ~Listener() = default;
        bool removed = false;
        bool ownerGone = false;
    };
    struct State;

private:
    template <typename... Args> struct TypedListener : Listener {
        explicit TypedListener(std::function<void(const Args&...)> f) : callback(std::move(f)) {}
        std::function<void(const Args&...)> callback;
    };
    struct LaterBroadcastEntry {
        std::string id;
        std::function<void()> broadcast;
    };

    Subscription Add(std::string_view id, std::type_index signature, std::shared_ptr<Listener> listener);
    std::vector<std::shared_ptr<Listener>> Snapshot(std::string_view id, std::type_index signature) const;

    std::shared_ptr<State> state;
    std::unordered_set<std::string> remainLaterBroadcastEventList;
    std::vector<LaterBroadcastEntry> laterBroadcasts;
};

template <typename... Args>
Subscription ObserverManager::AddListener(const ObserverEvent<Args...>& event,
                                          std::type_identity_t<std::function<void(const Args&...)>> callback) {
    return Add(event.id, typeid(ObserverEvent<Args...>), std::make_shared<TypedListener<Args...>>(std::move(callback)));
}

template <typename... Args, typename Owner, typename Method>
Subscription ObserverManager::AddListener(const ObserverEvent<Args...>& event, Owner* owner, Method method) {
    return AddListener(event, [owner, method](const Args&... args) { std::invoke(method, owner, args...); });
}

template <typename... Args>
void ObserverManager::Broadcast(const ObserverEvent<Args...>& event, const std::type_identity_t<Args>&... args) {
    for (const auto& listener : Snapshot(event.id, typeid(ObserverEvent<Args...>))) {
        if (!listener->ownerGone) static_cast<TypedListener<Args...>&>(*listener).callback(args...);
    }
}

template <typename... Args>
void ObserverManager::LaterBroadcast(const ObserverEvent<Args...>& event, std::type_identity_t<Args>... args) {
    if (!remainLaterBroadcastEventList.emplace(event.id).second) return;
    laterBroadcasts.push_back(
        {std::string(event.id), [this, event, ... args = std::move(args)] { Broadcast(event, args...); }});
}
