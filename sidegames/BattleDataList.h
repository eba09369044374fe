#pragma once
// BattleDataList: the offered business-war contests; a contest's place in `datas` is its index everywhere.
// - Init draws three: distinct rivals of the rank table and distinct projects of the battle table, each table's
//   ids shuffled and the first three taken, paired in draw order. A table with fewer than three ids is logged and
//   its ids repeat to fill the three; a table without rows leaves the list empty. An empty table is read again
//   first.
// - Stored form: {"datas":[{"BattleId":n,"RankId":n,"BattleState":n},...]}, no whitespace, members in that order.
//   Parse refuses (with a log line) text that is not that shape, holds a state outside 0..3 or is longer than
//   MostStoredBytes (not parsed at all).
#include "sidegames/BattleData.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Random;
} // namespace engine

class BattleDataList {
public:
    static constexpr int Offered = 3;
    static constexpr std::size_t MostStoredBytes = 4096;

    std::vector<BattleData> datas;

    void Init(engine::Random& random);
    // Clears the list, then Init.
    void Refresh(engine::Random& random);

    std::string ToJson() const;
    static std::optional<BattleDataList> Parse(const std::string& text);
};
