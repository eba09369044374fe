#pragma once
// FactoryUnlockConditionProgress: judges one unlock condition against the running scene, as a line shows it.
// - cur and top are the texts to show; absent means the line keeps what it shows.
// - Title, income and buy-out lines read "0" of their target until met, then "1"; level and unit lines show the
//   real current number.
// - A kind outside the table, or anything it reads that is missing, is never met and changes no text.
#include "economy/FactoryUnlockConditionTable.h"

#include <optional>
#include <string>

struct FactoryUnlockConditionProgress {
    std::optional<std::string> cur;
    std::optional<std::string> top;
    bool met = false;

    static FactoryUnlockConditionProgress Evaluate(const FactoryUnlockConditionInfo& row);
    // Every row of the factory holds now; false for a factory without rows.
    static bool AllConditionsHold(int fid);
};
