/*
 * Searches a snapshot of the board for a move worth hinting. CheckAllHint takes the kinds in the
 * given order and, for each, visits the cells in a shuffled order; SearchFrom then looks for a
 * pair, a wild block's partner or a swap that makes the wanted shape. Whatever is found becomes a
 * HintList through MakeHint, which holds the blocks themselves and not just their cells.
 * FindSpecialPair shares only the pair test and has a fixed order, so it needs no random stream.
 */
#include "turn/hint_search.h"

#include <numeric>

#include "board/hexa_object.h"
#include "match/shapes.h"
#include "turn/possible_moves.h"

namespace frelbix {
namespace {

using Hex::Cell;
using Hex::Cells;

// The side is an index into both Hex::kSides and kSideDirections, so the two tables must keep the
// same order.
HintList MakeHint(const BoardSnapshot& board, Cell from, int side, BlockList blocks, ColorType color) {
    HintList hint;
    hint.hintAbleList = std::move(blocks);
    hint.moveBlock = board[from].block;
    hint.targetBlock = board[from + Hex::kSides[side]].block;
    hint.swipeDirection = kSideDirections[side];
    hint.color = color;
    return hint;
}

std::optional<HintList> PairOnSide(const BoardSnapshot& board, Cell from, int side, bool Piece::*partnerTrait) {
    const Cell to = from + Hex::kSides[side];
    // CanSwap is asked before the neighbour's trait is read.
    if (!board.CanSwap(from, side) || !(board[to].*partnerTrait)) return std::nullopt;
    return MakeHint(board, from, side, board.BlocksAt({from, to}), ColorType::None);
}

std::optional<HintList> CheckUseSpecialXSpecial(const BoardSnapshot& board, Cell from) {
    if (!board[from].isCombinable) return std::nullopt;
    // A pair is the same seen from either block, so the forward sides are enough: the other
    // block's cell covers the rest.
    for (const int side : Hex::kForwardSides) {
        if (auto hint = PairOnSide(board, from, side, &Piece::isCombinable)) return hint;
    }
    return std::nullopt;
}

std::optional<HintList> CheckUseRainBow(const BoardSnapshot& board, Cell from) {
    // All sides are tried here, because the search starts at the wild block only and its plain
    // partner would never find it from the other end.
    for (int side = 0; side < kSideCount; ++side) {
        if (auto hint = PairOnSide(board, from, side, &Piece::isPlain)) return hint;
    }
    return std::nullopt;
}

// The cells of a match of that kind through the cell; empty if there is none.
Cells MatchOfKind(const BoardSnapshot& board, Cell cell, HintKind kind) {
    const auto cellsOf = [&](ShapeDetector detect) { return detect(board, cell).value_or(Shape{}).cells; };
    switch (kind) {
        case HintKind::Plain: return CheckMatch_3LineMatch(board, cell);
        case HintKind::Boomerang: return cellsOf(CheckMatchTwoByTwo);
        case HintKind::Rocket: return cellsOf(Check4Line_re);
        case HintKind::Tnt: return cellsOf(CheckMatchXVTType);
        case HintKind::Turtle: return cellsOf(CheckMatchYType);
        case HintKind::Wild: return cellsOf(CheckMatch_5LineMatch_re);
        // A number without a kind, say 9 in the hint order, ends up here and matches nothing.
        default: return {};
    }
}

// The blocks that the swap would match, as they stand in the shape; empty if it would not.
BlockList TrySwap(BoardSnapshot& board, Cell from, Cell to, HintKind kind) {
    const TrialSwap trial(board, from, to);
    // The block that came from `from` now stands on `to`, so its match is preferred when both ends
    // make one.
    for (const Cell cell : {to, from}) {
        // Most swaps line up nothing at all, which is far quicker to see than the absence of each shape.
        if (board[cell].isRemoveAble && CountMatchesThrough(board, cell) == 0) continue;
        if (const Cells cells = MatchOfKind(board, cell, kind); !cells.empty()) return board.BlocksAt(cells);
    }
    return {};
}

// A block without a colour may start a trial only in the search for plain matches, and only if it
// is one of these two obstacles.
bool CanStartTrial(const Piece& piece, HintKind kind) {
    if (piece.color != ColorType::None) return true;
    const ObstacleType obstacle = piece.block->Obstacle();
    return kind == HintKind::Plain && (obstacle == ObstacleType::TopSpin || obstacle == ObstacleType::Cushion);
}

std::optional<HintList> SearchFrom(BoardSnapshot& board, Cell from, HintKind kind) {
    if (!board[from].isSwapAble) return std::nullopt;
    if (kind == HintKind::SpecialPair) return CheckUseSpecialXSpecial(board, from);
    if (kind == HintKind::Plain && board[from].isWild) return CheckUseRainBow(board, from);
    if (!CanStartTrial(board[from], kind)) return std::nullopt;

    for (const int side : Hex::kForwardSides) {
        const Cell to = from + Hex::kSides[side];
        // Exchanging two equal colours lines up nothing new. The comparison also passes over two
        // blocks that both have no colour.
        if (!board.CanSwap(from, side) || board[from].color == board[to].color) continue;
        if (AlwaysMisses(board[from], board[to])) continue;
        if (const BlockList blocks = TrySwap(board, from, to, kind); !blocks.empty()) {
            // TrySwap's trial has ended by now, so MakeHint reads the blocks where they really
            // stand. The colour comes from the match and tells HintList::Mover which of the two
            // completes it.
            return MakeHint(board, from, side, blocks, blocks.front()->Color());
        }
    }
    return std::nullopt;
}

std::vector<int> ShuffledRange(int count, Random& random) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0);
    random.Shuffle(numbers);
    return numbers;
}

}  // namespace

std::optional<HintList> CheckAllHint(const std::vector<int>& hintOrder, Random& random) {
    BoardSnapshot board;
    // Both orders are drawn once and serve every kind, so the random stream advances by the same
    // two shuffles whatever the board offers.
    const std::vector<int> columns = ShuffledRange(kBoardColumns, random);
    const std::vector<int> halfRows = ShuffledRange(kBoardHalfRows, random);
    // The kind is the outermost loop: with the order "7,6" a special pair anywhere on the board
    // beats a wild match in the first column visited.
    for (const int number : hintOrder) {
        for (const int x : columns) {
            for (const int y : halfRows) {
                if (auto hint = SearchFrom(board, Hex::CellAt({x, y}), static_cast<HintKind>(number))) return hint;
            }
        }
    }
    return std::nullopt;
}

std::optional<HintList> FindSpecialPair() {
    const BoardSnapshot board;
    for (int x = kBoardColumns - 1; x >= 0; --x) {
        for (int y = 0; y < kBoardHalfRows; ++y) {
            // A pair across two columns counts for the column of the cell whose forward side leads
            // to the partner.
            if (auto hint = CheckUseSpecialXSpecial(board, Hex::CellAt({x, y}))) return hint;
        }
    }
    return std::nullopt;
}

}  // namespace frelbix
