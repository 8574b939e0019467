/*
 * Tries each swap on a snapshot and sorts out those that would have an effect. Pairs that act by
 * their kind are settled first, and only the rest are swapped on trial to look for a match. For a
 * listed match the trial is made again, to collect what it clears and makes.
 */
#include "turn/possible_moves.h"

#include "match/match_search.h"

namespace frelbix {
namespace {

using Hex::Cell;

std::optional<Move::Kind> KindOfMove(BoardSnapshot& board, Cell from, int side) {
    if (!board.CanSwap(from, side)) return std::nullopt;

    const Cell to = from + Hex::kSides[side];
    const Piece& a = board[from];
    const Piece& b = board[to];
    // Must precede the next test, which takes any two special blocks for a working pair.
    if (AlwaysMisses(a, b)) return std::nullopt;
    if (a.isSpecial && b.isSpecial) return Move::Kind::SpecialPair;
    if ((a.isWild && b.isWildPartner) || (b.isWild && a.isWildPartner)) return Move::Kind::Wild;

    const TrialSwap trial(board, from, to);
    // Both cells are tested, since either of the two blocks may complete a match where it lands.
    if (CountMatchesThrough(board, to) > 0 || CountMatchesThrough(board, from) > 0) return Move::Kind::Match;
    return std::nullopt;
}

void ForeseeMatch(BoardSnapshot& board, Cell from, Cell to, Move& move) {
    const TrialSwap trial(board, from, to);
    // The dragged block's new cell comes first, the order in which SwapBlock reports its changes.
    const Matches matches = FindSwapMatches(board, {to, from}, RocketAlong(to - from));
    for (const Cell cell : matches.cleared) move.cleared.push_back(Hex::PosOf(cell));
    for (const Shape& shape : matches.shapes) {
        // On equal rank the shape found first stays.
        if (!move.makes || RankOf(shape.makes) > RankOf(*move.makes)) move.makes = shape.makes;
    }
}

}  // namespace

std::vector<Move> AvailableMoves() {
    BoardSnapshot board;
    std::vector<Move> moves;
    for (const Cell from : board.Occupied()) {
        for (const int side : Hex::kForwardSides) {
            const std::optional<Move::Kind> kind = KindOfMove(board, from, side);
            if (!kind) continue;
            const Cell to = from + Hex::kSides[side];
            Move& move = moves.emplace_back(Move{*kind, Hex::PosOf(from), Hex::PosOf(to)});
            if (kind == Move::Kind::Match) ForeseeMatch(board, from, to, move);
        }
    }
    return moves;
}

bool HasMove(BoardSnapshot& board) {
    for (const Cell from : board.Occupied()) {
        for (const int side : Hex::kForwardSides) {
            if (KindOfMove(board, from, side)) return true;
        }
    }
    return false;
}

bool AlwaysMisses(const Piece& a, const Piece& b) {
    return a.isSpecial && b.isSpecial && !(a.isCombinable && b.isCombinable);
}

}  // namespace frelbix
