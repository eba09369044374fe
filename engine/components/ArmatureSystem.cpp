/*
 * Advances the playing armatures by merging two lists sorted by enable order: those playing, and
 * those switched off during the running tick. Enable, Disable and PlayingChanged keep the lists.
 * Listeners may call them in the middle of a tick, so Tick finds its place again from the last
 * order served when the playing list has changed. Order 0 stands for not enabled; nextOrder starts
 * at 1 and only grows.
 */
#include "engine/components/ArmatureSystem.h"

#include "engine/components/ArmatureComponent.h"
#include "engine/components/WorldSystems.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

ArmatureSystem& ArmatureSystem::Of(World& world) {
    return FindOrAddSystem<ArmatureSystem>(world, kPhase);
}

std::vector<ArmatureSystem::Entry>::iterator ArmatureSystem::After(std::vector<Entry>& entries, std::uint64_t order) {
    return std::ranges::upper_bound(entries, order, {}, &Entry::order);
}

void ArmatureSystem::Insert(std::vector<Entry>& entries, Entry entry) {
    entries.insert(After(entries, entry.order), std::move(entry));
}

void ArmatureSystem::Enable(ArmatureComponent& component) {
    if (component.enabledOrder != 0) return;
    component.enabledOrder = nextOrder++;
    if (component.GetArmature().IsPlaying()) PlayingChanged(component, true);
}

void ArmatureSystem::Disable(ArmatureComponent& component) {
    const std::uint64_t order = component.enabledOrder;
    if (order == 0) return;
    // Comes before enabledOrder is cleared, as PlayingChanged finds the entry by it and does
    // nothing at 0.
    if (component.GetArmature().IsPlaying()) PlayingChanged(component, false);
    component.enabledOrder = 0;
    // Enabled again in this tick, it is still served at its old turn, as a stopped one would be.
    if (ticking && order < tickLimit) Insert(disabledInTick, {order, Ref<ArmatureComponent>(component)});
}

void ArmatureSystem::PlayingChanged(ArmatureComponent& component, bool nowPlaying) {
    const std::uint64_t order = component.enabledOrder;
    // Not enabled: Enable lists it later if it is playing then.
    if (order == 0) return;
    playingEdited = true;
    if (nowPlaying) {
        Insert(playing, {order, Ref<ArmatureComponent>(component)});
        return;
    }
    const auto found = std::ranges::lower_bound(playing, order, {}, &Entry::order);
    if (found != playing.end() && found->order == order) playing.erase(found);
}

void ArmatureSystem::Tick(const Time& time) {
    ticking = true;
    // Whatever is enabled from here on gets an order of at least tickLimit and waits for the next
    // tick. With orders 1 to 3 tickLimit is 4: if a listener of 1 switches a playing 2 off and on,
    // 2 is relisted as 4, yet its old entry in disabledInTick serves it between 1 and 3.
    tickLimit = nextOrder;
    playingEdited = false;
    std::uint64_t last = 0;
    size_t next = 0;
    for (;;) {
        if (playingEdited) {
            next = static_cast<size_t>(After(playing, last) - playing.begin());
            playingEdited = false;
        }
        const std::uint64_t listed = next < playing.size() ? playing[next].order : tickLimit;
        const auto left = disabledInTick.empty() ? disabledInTick.end() : After(disabledInTick, last);
        const bool fromLeft = left != disabledInTick.end() && left->order < listed;
        // A copy, since a listener run by Advance may change either list.
        const Entry entry = fromLeft ? *left : next < playing.size() ? playing[next] : Entry{};
        if (entry.order == 0 || entry.order >= tickLimit) break;
        last = entry.order;
        if (!fromLeft) ++next;
        // One still listed is active and enabled (it would have been told otherwise), so its object is not looked
        // at; one switched off meanwhile must have been switched on again.
        ArmatureComponent* component = entry.component.Get();
        if (component == nullptr || !component->GetArmature().IsPlaying() ||
            (fromLeft && !component->IsActiveAndEnabled()))
            continue;
        component->GetArmature().Advance(time.DeltaTime());
    }
    disabledInTick.clear();
    ticking = false;
}

} // namespace engine
