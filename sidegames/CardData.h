#pragma once
// CardData: one scratch card, copied by value; two cards are equal when every field is.
#include "core/BigNumber.h"

enum class EmCardType {
    none = 0,
    coin = 1,
    diamond = 2,
    model = 3, // a manager
    bomb = 4,
};

struct CardData {
    EmCardType cardType = EmCardType::none;
    BigNumber coin;
    int diamond = 0;
    int modelID = 0;

    bool operator==(const CardData&) const = default;
};
