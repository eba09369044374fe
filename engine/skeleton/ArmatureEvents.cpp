/*
 * Keeps listeners in a shared table under ids that are not reused. A Connection holds its id and a
 * weak reference to the table, so disconnecting after the table is gone does nothing. Dispatch
 * notes the matching ids first, then looks each one up again just before its call.
 */
#include "engine/skeleton/ArmatureEvents.h"

#include <algorithm>
#include <utility>

namespace engine {

struct ArmatureEvents::Table {
    struct Entry {
        std::uint64_t id;
        ArmatureEventType type;
        std::shared_ptr<ArmatureListener> listener;
    };
    std::vector<Entry> entries;
    std::uint64_t nextId = 1;

    std::shared_ptr<ArmatureListener> Find(std::uint64_t id) const {
        auto found = std::find_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
        return found == entries.end() ? nullptr : found->listener;
    }
};

ArmatureEvents::ArmatureEvents() : table(std::make_shared<Table>()) {}

Connection ArmatureEvents::Subscribe(ArmatureEventType type, ArmatureListener listener) {
    const std::uint64_t id = table->nextId++;
    // The listener has its own shared_ptr so that a running call keeps it alive while the vector
    // grows or drops the entry.
    table->entries.push_back({id, type, std::make_shared<ArmatureListener>(std::move(listener))});
    std::weak_ptr<Table> weak = table;
    return Connection(
        [weak, id] {
            if (auto live = weak.lock())
                std::erase_if(live->entries, [id](const Table::Entry& e) { return e.id == id; });
        },
        [weak, id] {
            auto live = weak.lock();
            return live != nullptr && live->Find(id) != nullptr;
        });
}

bool ArmatureEvents::Dispatch(const ArmatureEvent& event, const std::function<bool()>& keepGoing) const {
    // The table is held for the whole dispatch: a listener may destroy the armature.
    const std::shared_ptr<Table> held = table;
    std::vector<std::uint64_t> ids;
    for (const auto& entry : held->entries)
        if (entry.type == event.type) ids.push_back(entry.id);
    // With ids 1, 2 and 3, if 1 removes 2 and adds 4, the lookup of 2 gives null, 3 is called and
    // 4 is not in the list.
    for (std::uint64_t id : ids) {
        // The listener is held too, so removing itself while it runs is safe.
        if (std::shared_ptr<ArmatureListener> listener = held->Find(id)) (*listener)(event);
        if (!keepGoing()) return false;
    }
    return true;
}

} // namespace engine
