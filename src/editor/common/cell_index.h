// The editors list the board's 77 cells visual column by visual column, each from the top.
#pragma once

#include "board/data_pos.h"

namespace frelbix {

inline constexpr int kEditorCellCount = 77;

// The odd half-rows have no fifth cell.
constexpr bool IsEditorCell(DataPos cell) {
    return cell.IsInRange() && cell.VisualColumn() < kVisualColumns;
}

constexpr int CellsInColumn(int visualColumn) {
    return 9 - visualColumn % 2;
}

constexpr int CellIndex(DataPos cell) {
    return cell.x * kBoardHalfRows + cell.y / 2 + cell.y % 2 * CellsInColumn(0);
}

constexpr DataPos CellAtIndex(int index) {
    const int place = index % kBoardHalfRows;
    const int isOdd = place >= CellsInColumn(0);
    return {index / kBoardHalfRows, (place - isOdd * CellsInColumn(0)) * 2 + isOdd};
}

}  // namespace frelbix
