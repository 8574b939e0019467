#include "match/match_search.h"

#include <algorithm>

namespace frelbix {
namespace {

using Hex::Cell;
using Hex::Cells;

constexpr BlockType kWeakestFirst[] = {BlockType::Fly,      BlockType::Stripe1, BlockType::Stripe2, BlockType::Stripe3,
                                       BlockType::Triangle, BlockType::Star,    BlockType::Rainbow};

void Clear(const Cells& cells, Matches& matches) {
    for (const Cell cell : cells) AddUnique(matches.cleared, cell);
}

void AddShape(const Shape& shape, Matches& matches) {
    Clear(shape.cells, matches);
    matches.shapes.push_back(shape);
}

void AddPlainLines(const BoardSnapshot& board, Cell cell, Matches& matches) {
    const Cells lines = CheckMatch_3LineMatch(board, cell);
    if (!lines.empty()) matches.lineCells.push_back(cell);
    Clear(lines, matches);
}

// Every line and every placement of a shape holds a neighbour of the examined cell, so a cell that none of its
// neighbours would match is in nothing. After a fall or in a trial swap about a third of the cells are so, and the
// detectors, with dozens of placements each, need not look at them.
bool HasMatchingNeighbour(const BoardSnapshot& board, Cell cell) {
    const ColorType color = board[cell].color;
    return std::ranges::any_of(Hex::kSides, [&](Hex::Step side) { return board.Matches(cell + side, color); });
}

std::optional<Shape> FindShapeOfFive(const BoardSnapshot& board, Cell cell) {
    for (const ShapeDetector detect : {CheckMatch_5LineMatch_re, CheckMatchYType, CheckMatchXVTType}) {
        if (auto shape = detect(board, cell)) return shape;
    }
    return std::nullopt;
}

// All the fours through the cell are cleared, and the last one makes the rocket.
std::optional<Shape> ClearSwappedFours(const BoardSnapshot& board, Cell cell, std::optional<BlockType> rocket,
                                       Matches& matches) {
    std::optional<Shape> last;
    for (const Shape& four : CheckMatch_4LineMatch(board, cell)) {
        Clear(four.cells, matches);
        last = Shape{rocket.value_or(four.makes), four.cells};
    }
    return last;
}

bool Overlap(const Shape& a, const Shape& b) {
    return std::ranges::any_of(a.cells, [&](Cell cell) { return Contains(b.cells, cell); });
}

// The weaker of two overlapping shapes loses, and the earlier of two equal ones. Every pair is judged before any is
// removed, so a shape that loses itself still defeats a weaker neighbour.
std::vector<Shape> CompareSpecialBlock(const std::vector<Shape>& shapes) {
    std::vector<bool> lost(shapes.size());
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        for (std::size_t j = i + 1; j < shapes.size(); ++j) {
            if (Overlap(shapes[i], shapes[j])) lost[RankOf(shapes[i].makes) <= RankOf(shapes[j].makes) ? i : j] = true;
        }
    }
    std::vector<Shape> winners;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        if (!lost[i]) winners.push_back(shapes[i]);
    }
    return winners;
}

}  // namespace

Matches FindSwapMatches(const BoardSnapshot& board, const Cells& changed, std::optional<BlockType> rocket) {
    Matches matches;
    for (const Cell cell : changed) {
        if (Contains(matches.cleared, cell)) continue;

        if (HasMatchingNeighbour(board, cell)) {
            std::optional<Shape> shape = FindShapeOfFive(board, cell);
            if (!shape) shape = ClearSwappedFours(board, cell, rocket, matches);
            if (!shape) shape = CheckMatchTwoByTwo(board, cell);
            if (shape) AddShape(*shape, matches);
            AddPlainLines(board, cell, matches);
        }

        if (!matches.cleared.empty()) matches.scoringCells.push_back(cell);
    }
    std::erase_if(matches.scoringCells, [&](Cell cell) { return !Contains(matches.cleared, cell); });
    return matches;
}

Matches FindDropMatches(const BoardSnapshot& board, const Cells& changed) {
    Matches matches;
    for (const Cell cell : changed) {
        if (!HasMatchingNeighbour(board, cell)) continue;
        std::optional<Shape> shape = FindShapeOfFive(board, cell);
        if (!shape) shape = Check4Line_re(board, cell);
        if (!shape) shape = CheckMatchTwoByTwo(board, cell);
        if (shape) AddShape(*shape, matches);

        const bool takesLinesToo = !shape || shape->makes == BlockType::Star || shape->makes == BlockType::Fly;
        if (takesLinesToo) AddPlainLines(board, cell, matches);
    }
    matches.shapes = CompareSpecialBlock(matches.shapes);
    return matches;
}

int RankOf(BlockType special) {
    return static_cast<int>(std::ranges::find(kWeakestFirst, special) - std::begin(kWeakestFirst));
}

}  // namespace frelbix
