/*
 * Current reads the last entry of a list held by the current GameContext, and Use appends an entry
 * and returns the Connection that takes that same entry out again.
 */
#include "economy/ManagerTerms.h"

#include "core/GameContext.h"

#include <algorithm>

namespace {

class NoManagers : public ManagerTerms {
public:
    float GetModelGroupProfit() const override { return 0.0f; }
    std::optional<ManagerPrice> GetManagerPrice(int) const override { return std::nullopt; }
};

const ManagerTerms& None() {
    static const NoManagers none;
    return none;
}

} // namespace

const ManagerTerms& ManagerTerms::Current() {
    const GameContext::ManagerTermsList& inUse = *GameContext::Current().managerTerms;
    return inUse.empty() ? None() : **inUse.back();
}

engine::Connection ManagerTerms::Use(const ManagerTerms& terms) {
    const std::shared_ptr<GameContext::ManagerTermsList>& inUse = GameContext::Current().managerTerms;
    // The new shared pointer is the entry's identity: erase and find compare pointers, so the same
    // terms used twice make two entries that leave separately.
    auto entry = std::make_shared<const ManagerTerms*>(&terms);
    inUse->push_back(entry);
    // Held weakly, so a Connection does not keep the list alive.
    std::weak_ptr<GameContext::ManagerTermsList> list = inUse;
    return engine::Connection(
        [list, entry] {
            if (auto live = list.lock()) std::erase(*live, entry);
        },
        [list, entry] {
            const auto live = list.lock();
            return live && std::ranges::find(*live, entry) != live->end();
        });
}
