/*
 * Hands out event ids from one table: a new name takes the table's size before insertion, so ids
 * run 0, 1, 2.
 */
#include "engine/bt/TreeEvent.h"

#include <functional>
#include <map>
#include <string>

namespace engine {

TreeEventId TreeEventIdOf(std::string_view name) {
    static std::map<std::string, TreeEventId, std::less<>> ids;
    if (const auto found = ids.find(name); found != ids.end()) return found->second;
    const auto id = static_cast<TreeEventId>(ids.size());
    ids.emplace(name, id);
    return id;
}

} // namespace engine
