#pragma once
// ArmatureEvents: the listeners of one armature and the connections that keep them.
// - A connection is an object: destroying or disconnecting it removes the listener, and it may
//   safely outlive the armature.
// - Dispatch runs over the listeners present when it began: one removed meanwhile is not called,
//   one added meanwhile waits for the next event.
#include "engine/base/Connection.h"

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

class ArmatureEvents {
public:
    ArmatureEvents();

    // The listener is called while the returned Connection lives.
    Connection Subscribe(ArmatureEventType type, ArmatureListener listener);
    // Stops early, returning false, once `keepGoing` says the dispatcher is gone.
    bool Dispatch(const ArmatureEvent& event, const std::function<bool()>& keepGoing) const;

private:
    struct Table;
    std::shared_ptr<Table> table;
};

} // namespace engine
