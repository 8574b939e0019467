// Cells as plain numbers, for the searches that look at thousands of shapes in a frame.
//
// The hexagons are numbered so that a step in one direction always adds the same amount, on even and odd half-rows
// alike. A margin of cells without tiles surrounds the board, wider than any shape, so no lookup needs a bounds test.
#pragma once

#include <vector>

#include "board/data_pos.h"

namespace frelbix::Hex {

using Cell = int;
using Step = int;
using Cells = std::vector<Cell>;

// Cells in two half-rows: the ten visual columns and a gap that serves as the margin of both sides.
inline constexpr int kStride = 15;
inline constexpr int kMargin = 4 * kStride;
inline constexpr int kCellCount = 2 * kMargin + kStride * (kBoardHalfRows + 1) / 2;

inline constexpr Step Down = kStride;
inline constexpr Step LeftDown = kStride / 2;
inline constexpr Step RightDown = LeftDown + 1;
inline constexpr Step Top = -Down;
inline constexpr Step RightTop = -LeftDown;
inline constexpr Step LeftTop = -RightDown;

// By tile side, clockwise from the top.
inline constexpr Step kSides[kSideCount]{Top, RightTop, RightDown, Down, LeftDown, LeftTop};
// One of each two opposite sides: going through these from every cell meets each pair of neighbours once.
inline constexpr int kForwardSides[]{1, 2, 3};

// The position must be in range.
constexpr Cell CellAt(DataPos pos) {
    return kMargin + pos.y / 2 * Down + pos.y % 2 * RightDown + pos.x;
}

constexpr DataPos PosOf(Cell cell) {
    const int rest = (cell - kMargin) % Down;
    return {rest % RightDown, (cell - kMargin) / Down * 2 + rest / RightDown};
}

}  // namespace frelbix::Hex
