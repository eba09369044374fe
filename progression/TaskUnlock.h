#pragma once
// TaskUnlock: what opens a daily task for a player, as the "unlock" of its row writes it. A task that counts a
// feature the player cannot reach yet stays out of the draw until that feature opens.
// - "" (or no field): open from the first day. "factory N" (N of 1 or more): open once factory N is the scene's
//   current factory, or one after it. "manager": open once the player holds a manager.
// - Read refuses any other text; Text writes an unlock back as Read takes it.
#include <optional>
#include <string>
#include <string_view>

struct TaskUnlock {
    enum class Kind { none, factory, manager };

    Kind kind = Kind::none;
    int factory = 0; // for Kind::factory

    static std::optional<TaskUnlock> Read(std::string_view text);
    std::string Text() const;
    bool operator==(const TaskUnlock&) const = default;
};
