// Chance alone rarely gives a playable board: a full one is free of matches once in some 260 deals with five colours,
// and practically never with three. So after a number of fair deals the last one is repaired. Its matches are broken up
// by exchanging blocks, and if that leaves no move, one is laid out on purpose and the rest is arranged around it.
#include "turn/deal.h"

#include <algorithm>
#include <bitset>

#include "engine/random.h"
#include "match/shapes.h"
#include "turn/possible_moves.h"

namespace frelbix {
namespace {

using Hex::Cell;
using Hex::Cells;

constexpr int kFairDeals = 1000;
// Effort is counted in cells looked at rather than in time, so that a seed replays on any machine.
constexpr int kRepairEffort = 100000;
constexpr int kRepairPasses = 100;
constexpr int kTriesPerPass = 8;
// Now and then an exchange is kept although it makes things worse, to get out of a dead end.
constexpr int kSetbackOdds = 60;

// What a cell must hold for a move to exist: a block with that trait, or a removable one of that colour.
struct Need {
    Cell cell;
    bool Piece::*trait;
    ColorType color = ColorType::None;

    bool IsMetBy(const Piece& piece) const {
        return piece.*trait && (color == ColorType::None || piece.color == color);
    }
};

class Dealer {
public:
    Dealer(BoardSnapshot& board, const Cells& cells, Random& random) : board(board), cells(cells), random(random) {
        for (const Cell cell : cells) isDealt.set(cell);
    }

    bool Deal() {
        for (int deal = 0; deal < kFairDeals; ++deal) {
            ShuffleRun();
            if (IsPlayable()) return true;
        }
        return BreakMatches(cells) && (IsPlayable() || LayAnyMove());
    }

private:
    void ShuffleRun() {
        const int count = std::ssize(cells);
        for (int i = 0; i < count; ++i) board.Exchange(cells[i], cells[random.Range(i, count)]);
    }

    bool CheckStreakAble() const {
        return std::ranges::any_of(board.Occupied(), [&](Cell cell) { return CountMatchesThrough(board, cell) > 0; });
    }

    bool IsPlayable() { return !CheckStreakAble() && HasMove(board); }

    // Whether the loose blocks could be arranged so that none of them stands in a match.
    bool BreakMatches(const Cells& loose) {
        for (int pass = 0; pass < kRepairPasses && effortLeft > 0; ++pass) {
            bool isCalm = true;
            for (const Cell cell : loose) {
                for (int tries = 0; tries < kTriesPerPass && MatchesAt(cell) > 0; ++tries) {
                    isCalm = false;
                    TryExchange(cell, random.Pick(loose));
                }
            }
            if (isCalm) return true;
        }
        return false;
    }

    void TryExchange(Cell a, Cell b) {
        const int before = MatchesAt(a) + MatchesAt(b);
        board.Exchange(a, b);
        const bool isWorse = MatchesAt(a) + MatchesAt(b) > before;
        if (isWorse && random.Range(0, kSetbackOdds) != 0) board.Exchange(a, b);
    }

    int MatchesAt(Cell cell) {
        --effortLeft;
        return CountMatchesThrough(board, cell);
    }

    bool LayAnyMove() {
        Cells starts = board.Occupied();
        random.Shuffle(starts);
        for (const Cell from : starts) {
            for (int side = 0; side < kSideCount && effortLeft > 0; ++side) {
                if (!board.CanSwap(from, side)) continue;
                const Cell to = from + Hex::kSides[side];
                if (LayPair(from, to) || LayLine(from, to)) return true;
            }
        }
        return false;
    }

    bool LayPair(Cell from, Cell to) {
        return Lay({{from, &Piece::isCombinable}, {to, &Piece::isCombinable}}) ||
               Lay({{from, &Piece::isWild}, {to, &Piece::isWildPartner}});
    }

    // A line of three that lacks only the block on `from` in its cell `to`.
    bool LayLine(Cell from, Cell to) {
        for (const Hex::Step step : Hex::kSides) {
            for (const Cell far : {to + 2 * step, to - step}) {
                if (from == to + step || from == far) continue;
                if (LayInAnyColor(from, to + step, far)) return true;
            }
        }
        return false;
    }

    bool LayInAnyColor(Cell a, Cell b, Cell c) {
        constexpr auto kTrait = &Piece::isRemoveAble;
        return std::ranges::any_of(kRealColors, [&](ColorType color) {
            return Lay({{a, kTrait, color}, {b, kTrait, color}, {c, kTrait, color}});
        });
    }

    // Brings the needed blocks into place, and arranges the others around them.
    bool Lay(std::initializer_list<Need> needs) {
        const auto isHopeless = [&](const Need& need) {
            return !isDealt[need.cell] && !need.IsMetBy(board[need.cell]);
        };
        if (--effortLeft < 0 || std::ranges::any_of(needs, isHopeless)) return false;

        Cells loose = cells;
        for (const Need& need : needs) {
            if (!isDealt[need.cell]) continue;
            const auto donor = std::ranges::find_if(loose, [&](Cell cell) { return need.IsMetBy(board[cell]); });
            effortLeft -= static_cast<int>(donor - loose.begin());
            if (donor == loose.end()) return false;
            board.Exchange(need.cell, *donor);
            std::erase(loose, need.cell);
        }
        return BreakMatches(loose) && IsPlayable();
    }

    BoardSnapshot& board;
    const Cells& cells;
    Random& random;
    std::bitset<Hex::kCellCount> isDealt;
    int effortLeft = kRepairEffort;
};

}  // namespace

bool DealPlayableBoard(BoardSnapshot& board, const Cells& cells, Random& random) {
    return Dealer(board, cells, random).Deal();
}

}  // namespace frelbix
