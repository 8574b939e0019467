#pragma once

#include "engine/random.h"
#include "turn/possible_moves.h"

namespace frelbix {

// What a casual player would pick: the strongest kind of move, as the hints rank them, and among those the one that
// does most for the goals. It never looks beyond the match itself. The list must not be empty.
Move ChooseMove(std::vector<Move> moves, Random& tieBreak);

}  // namespace frelbix
