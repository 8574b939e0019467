// The swaps that would do something. Nothing here touches the real board or draws a random number.
#pragma once

#include <optional>
#include <vector>

#include "match/board_snapshot.h"

namespace frelbix {

struct Move {
    enum class Kind { Match, Wild, SpecialPair };

    Kind kind = Kind::Match;
    DataPos from;
    DataPos to;
    // For a match: the cells that it takes, and the strongest special block that it leaves behind.
    std::vector<DataPos> cleared;
    std::optional<BlockType> makes;
};

// Every move on the board, each pair of cells once, column by column.
std::vector<Move> AvailableMoves();

bool HasMove(BoardSnapshot& board);

// Two special blocks skip the match check, so when one of them has no combined effect (a bomb), their swap misses
// whatever it lines up.
bool AlwaysMisses(const Piece& a, const Piece& b);

}  // namespace frelbix
