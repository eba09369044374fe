/*
 * Subscribes to a fixed set of bus events when it is built and turns each one into a line of text,
 * in the order of arrival. Events without an argument share one helper, while those that carry a
 * value have their own listeners to write it down. Tests then compare the list with the sequence
 * they expect.
 */
#include "tests/support/EventLog.h"

#include "core/ObserverConfig.h"

EventLog::EventLog(ObserverManager& bus) {
    for (const auto* event :
         {&ObserverConfig::diamond_change, &ObserverConfig::double_time_begin, &ObserverConfig::mishu_time_begin,
          &ObserverConfig::double_time_end, &ObserverConfig::mishu_time_end, &ObserverConfig::double_time_change,
          &ObserverConfig::mishu_time_change, &ObserverConfig::total_coin_change, &ObserverConfig::online_cross_daily,
          &ObserverConfig::online_cross_12})
        Add(bus, *event);
    // Both lists grow together, so the nth pair of amounts belongs to the nth coin_change entry.
    subscriptions.push_back(
        bus.AddListener(ObserverConfig::coin_change, [this](const BigNumber& gain, const BigNumber& old) {
            events.emplace_back(ObserverConfig::coin_change.id);
            coinChanges.emplace_back(gain, old);
        }));
    for (const auto* event : {&ObserverConfig::happy_change, &ObserverConfig::happy_stage_change}) {
        // The pointer is captured by value because the loop variable changes on the next turn.
        subscriptions.push_back(bus.AddListener(*event, [this, event](const int& upOrDown) {
            events.push_back(std::string(event->id) + ":" + std::to_string(upOrDown));
        }));
    }
    subscriptions.push_back(bus.AddListener(ObserverConfig::achi_check, [this](const EAchievementType& kind) {
        events.push_back(std::string(ObserverConfig::achi_check.id) + ":" + std::to_string(static_cast<int>(kind)));
    }));
}

// The listener refers to the event object itself, so that object must outlive the subscription.
// Listeners also hold this log's address, so the log must stay where it was built.
void EventLog::Add(ObserverManager& bus, const ObserverEvent<>& event) {
    subscriptions.push_back(bus.AddListener(event, [this, &event] { events.emplace_back(event.id); }));
}

// Subscriptions are kept, so recording goes on with the next event. Emptying both lists keeps
// their entries matched.
void EventLog::Clear() {
    events.clear();
    coinChanges.clear();
}
