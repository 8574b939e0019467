#pragma once

#include <initializer_list>

#include "engine/random.h"

namespace frelbix {

// The soak's own chances, apart from the game's streams.
class Dice : public Random {
public:
    using Random::Random;

    bool Percent(int chance) { return Range(0, 100) < chance; }

    template <class T>
    T OneOf(std::initializer_list<T> choices) {
        return choices.begin()[Range(0, static_cast<int>(choices.size()))];
    }

    // The row of a table, by the rows' `weight`.
    template <class Table>
    const auto& Weighted(const Table& table) {
        int total = 0;
        for (const auto& row : table) total += row.weight;
        auto row = std::begin(table);
        for (int drawn = Range(0, total); drawn >= row->weight; ++row) drawn -= row->weight;
        return *row;
    }
};

}  // namespace frelbix
