#pragma once

#include <utility>
#include <vector>

#include "core/game_global_data.h"
#include "level/score_manager.h"
#include "support/game_fixture.h"
#include "turn/move_manager.h"

namespace frelbix {

// A full board on which no two neighbours share a colour, but for one move in the lower left corner that clears three
// red blocks. There is no other red.
class TurnTest : public GameTest {
protected:
    using Changes = std::vector<std::pair<DataPos, std::string>>;

    static constexpr DataPos kMoveFrom{0, 11};
    static constexpr DataPos kMoveTo{0, 12};
    static constexpr DataPos kCentre{2, 8};
    static constexpr DataPos kBelowCentre{2, 10};

    // A change that starts with '+' adds to the cell; any other replaces it.
    void StartBoard(std::string settings = "", const Changes& changes = {}) {
        settings += "\nboard\n";
        for (const DataPos cell : CellsByRow()) {
            if (cell.VisualColumn() < kVisualColumns) settings += EntryAt(cell, changes) + ' ';
            if (cell.x == kBoardColumns - 1) settings += '\n';
        }
        StartLevel(settings);
    }

    void PointerDown(DataPos cell) {
        PointerTo(cell);
        TheDriver().Send(ButtonChanged{PointerButton::Left, true});
    }
    void PointerTo(DataPos cell) { TheDriver().Send(PointerMoved{Driver::PositionOf(cell)}); }
    void PointerUp() { TheDriver().Send(ButtonChanged{PointerButton::Left, false}); }

    static int Moves() { return MoveManager::Instance()->moveCount; }
    static int Score() { return ScoreManager::Instance()->currentScore; }

private:
    static std::string EntryAt(DataPos cell, const Changes& changes) {
        const int column = cell.VisualColumn();
        const bool isRed = cell == kMoveFrom || (column == 0 && cell.y > kMoveTo.y);
        std::string entry(1, isRed ? 'R' : "OYGBVP"[(column + 3 * (cell.y - column + 8) / 2) % 6]);
        for (const auto& [at, change] : changes) {
            if (at == cell) entry = change.starts_with('+') ? entry + change : change;
        }
        return entry;
    }
};

}  // namespace frelbix
