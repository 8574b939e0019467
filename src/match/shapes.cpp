/*
 * Looks through one examined cell of a board snapshot for blocks of that cell's colour that form a
 * shape. Compound shapes come from placement tables, where FirstFit takes the first row that Fit
 * accepts; lines are measured instead, by walking outward both ways from the cell. Each detector
 * checks the examined cell's own colour first, because the steps that follow compare the other
 * cells with it. Nothing is kept between calls, and cell lists begin with the examined cell.
 */
#include "match/shapes.h"

#include <algorithm>

#include "match/placements.h"

namespace frelbix {
namespace {

using namespace Hex;

constexpr int kShortestLine = 3;
constexpr int kRocketLine = 4;
constexpr int kWildLine = 5;

// Each axis by the direction that is walked first.
constexpr Step kLongLineAxes[] = {Top, RightTop, LeftTop};
constexpr Step kPlainLineAxes[] = {LeftTop, LeftDown, Top};

// Random counts here: blocks that still wait for their colour make the small shapes, though not the large ones.
bool HasColor(const Piece& piece) {
    return piece.color != ColorType::None;
}

bool HasRequiredCells(const BoardSnapshot& board, Cell cell, const Placement& placement) {
    const ColorType color = board[cell].color;
    for (const Step step : placement.required) {
        if (!board.Matches(cell + step, color)) return false;
    }
    return true;
}

std::optional<Cells> Fit(const BoardSnapshot& board, Cell cell, const Placement& placement) {
    if (!HasRequiredCells(board, cell, placement)) return std::nullopt;

    const ColorType color = board[cell].color;
    // Branches are alternatives, and a half-filled one counts for nothing: if only one cell of the
    // first pair matches, the search moves on to the second pair.
    const Branch* branch = std::ranges::find_if(placement.branches, [&](Branch candidate) {
        return board.Matches(cell + candidate.first, color) && board.Matches(cell + candidate.second, color);
    });
    const bool hasBranch = branch != placement.branches.end();
    // A row without branches also ends the search at end(), so only a row that has some is turned
    // down here.
    if (!hasBranch && !std::empty(placement.branches)) return std::nullopt;

    Cells cells{cell};
    for (const Step step : placement.required) cells.push_back(cell + step);
    if (hasBranch) cells.insert(cells.end(), {cell + branch->first, cell + branch->second});
    return cells;
}

std::optional<Shape> FirstFit(const BoardSnapshot& board, Cell cell, Placements placements, BlockType makes) {
    for (const Placement& placement : placements) {
        if (auto cells = Fit(board, cell, placement)) return Shape{makes, std::move(*cells)};
    }
    return std::nullopt;
}

// How many blocks of the cell's colour follow it without a break.
int RunLength(const BoardSnapshot& board, Cell cell, Step direction) {
    const ColorType color = board[cell].color;
    // The examined cell is not counted, so a cell with no matching neighbour on that side gives 0.
    int length = 0;
    while (board.Matches(cell + (length + 1) * direction, color)) ++length;
    return length;
}

int LineLength(const BoardSnapshot& board, Cell cell, Step axis) {
    return RunLength(board, cell, axis) + 1 + RunLength(board, cell, -axis);
}

// Adds the rest of the line through the cell: outward on one side, then on the other.
void AppendLine(const BoardSnapshot& board, Cell cell, Step axis, Cells& cells) {
    for (const Step direction : {axis, -axis}) {
        const int length = RunLength(board, cell, direction);
        for (int distance = 1; distance <= length; ++distance) cells.push_back(cell + distance * direction);
    }
}

Shape LineShape(const BoardSnapshot& board, Cell cell, Step axis, BlockType makes) {
    Shape line{makes, {cell}};
    AppendLine(board, cell, axis, line.cells);
    return line;
}

}  // namespace

std::optional<Shape> CheckMatch_5LineMatch_re(const BoardSnapshot& board, Cell cell) {
    if (!IsRealColor(board[cell].color)) return std::nullopt;
    for (const Step axis : kLongLineAxes) {
        // A longer line is taken whole: six in a row give six cells. The first axis that is long
        // enough wins, even if another crosses it.
        if (LineLength(board, cell, axis) >= kWildLine) return LineShape(board, cell, axis, BlockType::Rainbow);
    }
    return std::nullopt;
}

std::optional<Shape> CheckMatchYType(const BoardSnapshot& board, Cell cell) {
    if (!IsRealColor(board[cell].color)) return std::nullopt;
    return FirstFit(board, cell, kYShapes, BlockType::Star);
}

std::optional<Shape> CheckMatchXVTType(const BoardSnapshot& board, Cell cell) {
    if (!IsRealColor(board[cell].color)) return std::nullopt;
    for (const Placements family : {kXShapes, kVShapes, kTShapes}) {
        if (auto shape = FirstFit(board, cell, family, BlockType::Triangle)) return shape;
    }
    return std::nullopt;
}

std::optional<Shape> Check4Line_re(const BoardSnapshot& board, Cell cell) {
    if (!IsRealColor(board[cell].color)) return std::nullopt;
    for (const Step axis : kLongLineAxes) {
        // The test is for equality, so a line of five is not a rocket here, nor is any four cut
        // out of it.
        if (LineLength(board, cell, axis) == kRocketLine) return LineShape(board, cell, axis, RocketAlong(axis));
    }
    return std::nullopt;
}

std::optional<Shape> CheckMatchTwoByTwo(const BoardSnapshot& board, Cell cell) {
    if (!HasColor(board[cell])) return std::nullopt;
    return FirstFit(board, cell, kRhombi, BlockType::Fly);
}

std::vector<Shape> CheckMatch_4LineMatch(const BoardSnapshot& board, Cell cell) {
    std::vector<Shape> fours;
    if (!HasColor(board[cell])) return fours;
    for (const Placement& placement : kInnerFours) {
        // Rows are all tried, not just up to the first fit. In the middle of a vertical five both
        // the Top row and the Down row fit, which gives two overlapping fours.
        if (auto cells = Fit(board, cell, placement)) {
            fours.push_back({RocketAlong(*placement.required.begin()), std::move(*cells)});
        }
    }
    return fours;
}

Cells CheckMatch_3LineMatch(const BoardSnapshot& board, Cell cell) {
    Cells cells;
    if (!HasColor(board[cell])) return cells;
    for (const Step axis : kPlainLineAxes) {
        // A block under slime completes a vertical line, but never a slanted one.
        if (axis != Top && !board[cell].isRemoveAble) continue;
        if (LineLength(board, cell, axis) < kShortestLine) continue;
        // The examined cell goes in once however many lines cross it: two lines of three give five
        // cells, not six.
        if (cells.empty()) cells.push_back(cell);
        AppendLine(board, cell, axis, cells);
    }
    return cells;
}

int CountMatchesThrough(const BoardSnapshot& board, Cell cell) {
    const Piece& piece = board[cell];
    if (!piece.isRemoveAble || !HasColor(piece)) return 0;

    // This is the inner loop of every search, so it looks at each neighbour once instead of walking the tables.
    bool alike[kSideCount];
    for (int side = 0; side < kSideCount; ++side) alike[side] = board.Matches(cell + kSides[side], piece.color);

    int count = 0;
    for (int side = 0; side < kSideCount; ++side) {
        if (!alike[side]) continue;
        count += board.Matches(cell + 2 * kSides[side], piece.color);  // the end of a line
        // Only half of the sides look across, or each middle would be counted from both ends. An
        // inner cell of a lone line of four scores one end and one middle, thus 2.
        count += side < kSideCount / 2 && alike[OppositeSide(side)];   // its middle

        const int next = (side + 1) % kSideCount;
        // Both rhombus tests need these two adjacent neighbours, so neither can succeed without
        // the second.
        if (!alike[next]) continue;
        count += board.Matches(cell + kSides[side] + kSides[next], piece.color);  // the tip of a rhombus
        count += alike[(side + 2) % kSideCount];                                  // its waist
    }
    return count;
}

BlockType RocketAlong(Step step) {
    // Opposite steps differ only in sign, so Top and Down give the same rocket.
    switch (std::abs(step)) {
        case Down: return BlockType::Stripe1;
        case LeftDown: return BlockType::Stripe2;
        case RightDown: return BlockType::Stripe3;
        default: return BlockType::Fly;
    }
}

}  // namespace frelbix
