#pragma once
// LevelCells: the amount cells "lv0", "lv1", ... of a unit's price or cost row.
// - A cell that is missing or empty reads as the empty text, which is the amount zero.
#include "core/BigNumber.h"
#include "core/JsonTable.h"

#include <array>
#include <cstddef>
#include <string>

template <std::size_t N> struct LevelCells {
    std::array<std::string, N> texts;

    void Read(JsonRow& in) {
        for (std::size_t level = 0; level < N; ++level)
            in.Read("lv" + std::to_string(level), texts[level]);
    }

    std::array<BigNumber, N> Amounts() const {
        std::array<BigNumber, N> amounts;
        for (std::size_t level = 0; level < N; ++level)
            amounts[level] = BigNumber(texts[level]);
        return amounts;
    }
};
