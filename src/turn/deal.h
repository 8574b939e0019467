// Finds a new arrangement for the shuffle: one with no match standing and at least one move.
#pragma once

#include "match/board_snapshot.h"

namespace frelbix {

class Random;

// Rearranges the blocks on `cells` among themselves. The effort is bounded, because some boards have no such
// arrangement; then the result is false and the snapshot is of no further use.
bool DealPlayableBoard(BoardSnapshot& board, const Hex::Cells& cells, Random& random);

}  // namespace frelbix
