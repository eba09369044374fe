#pragma once
// ArmatureEvents: the listeners of one armature and the subscriptions that keep them.
// - A subscription is an object: destroying or resetting it removes the listener, and it may
//   safely outlive the armature.
// - Dispatch runs over the listeners present when it began: one removed meanwhile is not called,
//   one added meanwhile waits for the next event.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class ArmatureEventType { Complete, FrameEvent, SoundEvent };

struct ArmatureEvent {
    ArmatureEventType type;
    std::string animation; // the animation that completed or that holds the frame event
    std::string name;      // the frame or sound event's name; empty for Complete
};

using ArmatureListener = std::function<void(const ArmatureEvent&)>;

class ArmatureEvents;

class ArmatureSubscription {
public:
    ArmatureSubscription() = default;
    ~ArmatureSubscription();
    ArmatureSubscription(ArmatureSubscription&& other) noexcept;
    ArmatureSubscription& operator=(ArmatureSubscription&& other) noexcept;
    ArmatureSubscription(const ArmatureSubscription&) = delete;
    ArmatureSubscription& operator=(const ArmatureSubscription&) = delete;

    void Reset();
    bool IsActive() const;

private:
    friend class ArmatureEvents;
    struct Table;
    ArmatureSubscription(std::weak_ptr<Table> table, std::uint64_t id);

    std::weak_ptr<Table> table;
    std::uint64_t id = 0;
};

class ArmatureEvents {
public:
    ArmatureEvents();

    ArmatureSubscription Subscribe(ArmatureEventType type, ArmatureListener listener);
    // Stops early, returning false, once `keepGoing` says the dispatcher is gone.
    bool Dispatch(const ArmatureEvent& event, const std::function<bool()>& keepGoing) const;

private:
    std::shared_ptr<ArmatureSubscription::Table> table;
};

} // namespace engine
