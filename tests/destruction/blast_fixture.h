#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/tile_object.h"
#include "destruction/destroy_manager.h"
#include "support/game_fixture.h"

namespace frelbix {

// A full board of orange, yellow and green blocks of which no two neighbours agree, with one pink move in its lower
// left corner so that it is never shuffled. Tests put their own pieces on it.
class BlastTest : public GameTest {
protected:
    static constexpr DataPos kCentre{2, 8};
    static constexpr DataPos kAbove{2, 6};
    static constexpr DataPos kBelow{2, 10};
    static constexpr double kEndCheckSeconds = 0.1;
    // Each of two waits in a row may end up to a frame late.
    static constexpr double kTolerance = 2.5 * kFrameSeconds;

    using Cells = std::vector<DataPos>;
    using Pieces = std::vector<std::pair<DataPos, std::string>>;
    // A set of cells, by their distance from the centre in visual columns and half-rows.
    using Shape = std::function<bool(int columns, int halfRows)>;

    void Start(const Pieces& pieces, std::string_view settings = "");
    // Starts a destroy pass over the blocks of these cells.
    static void Destroy(const Cells& cells, bool isAround = false);
    // Drags the block below the centre into it, and waits until the match engine has taken the swap up.
    void SwapIntoCentre(EventType swapEnd = EventType::Special_SwapEnd);

    struct Aftermath {
        double seconds = 0;
        Cells emptied;
        int score = 0;
    };
    // Runs until the refill is about to start; `look` sees the board at that instant.
    Aftermath UntilDestroyed(const Callback& look = [] {});

    static Cells CellsOf(const Shape& shape);
    static bool IsOnLine(int columns, int halfRows) { return columns == 0 || std::abs(columns) == std::abs(halfRows); }
    static bool IsInTntArea(int columns, int halfRows) { return std::abs(columns) <= 2 && std::abs(halfRows) <= 2; }

    // Breakable fences on all sides of all tiles.
    static void FenceEverything();
    // After that: every fence between two of the cells is open, and every other one stands.
    static void ExpectOpenedWithin(const Cells& area);
};

inline void PrintTo(const DataPos& cell, std::ostream* out) {
    *out << '(' << cell.x << ", " << cell.y << ')';
}

}  // namespace frelbix
