/*
 * Deals boards that are built straight from cells and pieces, without booting the game, and judges
 * the result by the match and move searches instead of a fixed layout. Solvable boards are dealt
 * once for each seed; boards without a solution must be given up within a limit of processor time.
 */
#include "turn/deal.h"

#include <gtest/gtest.h>

#include <ctime>
#include <functional>

#include "engine/random.h"
#include "match/match_search.h"
#include "turn/possible_moves.h"

namespace frelbix {
namespace {

constexpr int kSeeds = 10;
// Processor time, with room for an unoptimised build.
constexpr std::clock_t kMostTicks = CLOCKS_PER_SEC / 2;
constexpr Piece kCushion{.isSwapAble = true};

Piece Plain(int color) {
    return {nullptr, kRealColors[color], true, true};
}

BoardSnapshot FullBoard(const std::function<Piece(int index)>& pieceAt) {
    std::map<Hex::Cell, Piece> layout;
    for (const DataPos pos : CellsByColumn()) {
        // The size is read before the cell goes in, so the index counts the cells from 0 in column
        // order.
        if (pos.VisualColumn() < kVisualColumns) layout.emplace(Hex::CellAt(pos), pieceAt(std::ssize(layout)));
    }
    return BoardSnapshot(layout);
}

void ExpectPlayableDeals(const BoardSnapshot& original, const Hex::Cells& cells) {
    for (int seed = 0; seed < kSeeds; ++seed) {
        // The deal changes the board it is given, so each seed starts from a fresh copy.
        BoardSnapshot board = original;
        Random random(seed);
        ASSERT_TRUE(DealPlayableBoard(board, cells, random)) << "seed " << seed;
        EXPECT_TRUE(FindDropMatches(board, board.Occupied()).cleared.empty());
        EXPECT_TRUE(HasMove(board));
    }
}

TEST(Deal, RepairsFullBoardsThatChanceWouldNeverSolve) {
    for (const int colors : {3, 4, 7}) {
        const BoardSnapshot board = FullBoard([&](int index) { return Plain(index % colors); });
        ExpectPlayableDeals(board, board.Occupied());
    }
}

TEST(Deal, LaysOutTheOnlyMoveThatTheBoardHasRoomFor) {
    // Apart from four cells in a row, no two cells of the board touch.
    for (const Piece rare : {Plain(0), Piece{.isSwapAble = true, .isSpecial = true, .isCombinable = true}}) {
        std::map<Hex::Cell, Piece> layout;
        for (const int y : {0, 2, 4, 6}) layout[Hex::CellAt({0, y})] = kCushion;
        for (const DataPos pos : CellsByRow()) {
            // The rare pieces start in row 16, where no cells touch. A playable deal has to bring
            // them to the column at x 0, whose cells at y 0, 2, 4 and 6 are the only neighbours.
            if (pos.x > 0 && pos.y % 4 == 0) layout[Hex::CellAt(pos)] = pos.y == 16 && pos.x > 1 ? rare : kCushion;
        }
        const BoardSnapshot board(layout);
        ExpectPlayableDeals(board, board.Occupied());
    }
}

TEST(Deal, GivesUpQuicklyOnHopelessBoards) {
    const BoardSnapshot alwaysMatched = FullBoard([](int) { return Plain(0); });
    // The first 14 cells get seven colours twice each, so there are never three of a kind to line
    // up. On the other board a single colour makes every deal match at once.
    const BoardSnapshot neverMovable = FullBoard([](int index) { return index < 14 ? Plain(index / 2) : kCushion; });
    for (BoardSnapshot board : {alwaysMatched, neverMovable}) {
        Random random(1);
        const std::clock_t start = std::clock();
        EXPECT_FALSE(DealPlayableBoard(board, board.Occupied(), random));
        EXPECT_LT(std::clock() - start, kMostTicks);
    }
}

}  // namespace
}  // namespace frelbix
