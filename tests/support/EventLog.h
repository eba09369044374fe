#pragma once
// EventLog: records, in order, the bus events that the profile, the scene states and the game manager send.
// - Each entry is the event id, followed by ":" and the argument for events that carry an int or a kind
//   ("25:-1", "34:26"). coin_change keeps its two numbers in CoinChanges().
#include "core/BigNumber.h"
#include "core/ObserverManager.h"

#include <string>
#include <utility>
#include <vector>

class EventLog {
public:
    explicit EventLog(ObserverManager& bus);

    const std::vector<std::string>& Events() const { return events; }
    // (gain, old) of each coin_change.
    const std::vector<std::pair<BigNumber, BigNumber>>& CoinChanges() const { return coinChanges; }
    void Clear();

private:
    void Add(ObserverManager& bus, const ObserverEvent<>& event);

    std::vector<Subscription> subscriptions;
    std::vector<std::string> events;
    std::vector<std::pair<BigNumber, BigNumber>> coinChanges;
};
