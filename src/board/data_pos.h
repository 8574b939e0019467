// Cells of the hexagonal board and the steps between them.
//
// A cell is a column `x` and a half-row `y`. Odd half-rows sit half a column to the right, so the player sees nine
// columns, and the cells of one of them are two half-rows apart:
//
//     (0,0)       (1,0)       (2,0)
//           (0,1)       (1,1)
//     (0,2)       (1,2)       (2,2)
#pragma once

#include <array>
#include <ranges>

namespace frelbix {

inline constexpr int kBoardColumns = 5;
inline constexpr int kBoardHalfRows = 17;
inline constexpr int kVisualColumns = 9;

// clang-format off
enum class PositionType {
    LeftTop, LeftTopx2, RightTop, RightTopx2, Top, Topx2, Down, Downx2, LeftDown, LeftDownx2, RightDown, RightDownx2,
    LeftX2, RightX2,
    LeftTopTop, LeftTopTopLeftTop, RightTopTop, RightTopTopRightTop,
    LeftDownDown, LeftDownDownLeftDown, RightDownDown, RightDownDownRightDown,
};
// clang-format on

// Each direction's step in visual columns and half-rows, in the order of PositionType. Kept out of the functions
// that read it, which would otherwise build a copy on the stack at every call.
inline constexpr int kStepOffsets[][2] = {{-1, -1}, {-2, -2}, {1, -1}, {2, -2}, {0, -2}, {0, -4}, {0, 2},   {0, 4},
                                          {-1, 1},  {-2, 2},  {1, 1},  {2, 2},  {-2, 0}, {2, 0},  {-1, -3}, {-2, -4},
                                          {1, -3},  {2, -4},  {-1, 3}, {-2, 4}, {1, 3},  {2, 4}};

struct DataPos {
    int x = 0;
    int y = 0;

    static constexpr DataPos FromVisualColumn(int column, int y) { return {(column - (y & 1)) / 2, y}; }

    constexpr int VisualColumn() const { return 2 * x + (y & 1); }
    // Whether the board could have this cell; which cells it does have is up to the level's tiles.
    constexpr bool IsInRange() const { return x >= 0 && x < kBoardColumns && y >= 0 && y < kBoardHalfRows; }

    // Pure arithmetic: the result may be a hole or off the board.
    constexpr DataPos Step(PositionType direction) const {
        const auto& offset = kStepOffsets[static_cast<int>(direction)];
        return FromVisualColumn(VisualColumn() + offset[0], y + offset[1]);
    }

    bool operator==(const DataPos&) const = default;
};

// A cell's sides are numbered clockwise from the top; this is the direction that each one faces.
inline constexpr int kSideCount = 6;
inline constexpr std::array<PositionType, kSideCount> kSideDirections = {
    PositionType::Top,  PositionType::RightTop, PositionType::RightDown,
    PositionType::Down, PositionType::LeftDown, PositionType::LeftTop};

// -1 for a direction that reaches further than a neighbour.
constexpr int SideOf(PositionType direction) {
    for (int side = 0; side < kSideCount; ++side) {
        if (kSideDirections[side] == direction) return side;
    }
    return -1;
}

// The sides of kSideDirections by a neighbour's distance in half-rows, from -2 to 2, and visual columns, from -1 to 1.
inline constexpr int kSidesBySteps[5][3] = {{-1, 0, -1}, {5, -1, 1}, {-1, -1, -1}, {4, -1, 2}, {-1, 3, -1}};

// The side of `from` that touches `to`; -1 unless they are neighbours. A fall asks this of every empty cell in
// every frame, so the side is read off how many visual columns and half-rows apart they are.
constexpr int SideTowards(DataPos from, DataPos to) {
    const int halfRows = to.y - from.y;
    const int columns = to.VisualColumn() - from.VisualColumn();
    if (halfRows < -2 || halfRows > 2 || columns < -1 || columns > 1) return -1;
    return kSidesBySteps[halfRows + 2][columns + 1];
}

constexpr int OppositeSide(int side) {
    return (side + kSideCount / 2) % kSideCount;
}

// Of one of the six unit directions.
constexpr PositionType Opposite(PositionType direction) {
    return kSideDirections[OppositeSide(SideOf(direction))];
}

// Every cell down to half-row `depth`: half-row by half-row, each from left to right.
inline auto CellsByRow(int depth = kBoardHalfRows - 1) {
    const auto cellAt = [](int i) { return DataPos{i % kBoardColumns, i / kBoardColumns}; };
    return std::views::iota(0, kBoardColumns * (depth + 1)) | std::views::transform(cellAt);
}

// The same cells column by column, each from the top.
inline auto CellsByColumn(int depth = kBoardHalfRows - 1) {
    const auto cellAt = [rows = depth + 1](int i) { return DataPos{i / rows, i % rows}; };
    return std::views::iota(0, kBoardColumns * (depth + 1)) | std::views::transform(cellAt);
}

}  // namespace frelbix
