// Finds one move to show as a hint. Trial swaps are made on a snapshot, so the board is left exactly as it was.
#pragma once

#include <optional>
#include <vector>

#include "engine/random.h"
#include "turn/hint_list.h"

namespace frelbix {

// The kinds of move, by the numbers that a hint order gives them.
enum class HintKind { Plain = 1, Boomerang, Rocket, Tnt, Turtle, Wild, SpecialPair };

// A random move of the first kind in the order that the board offers. Unknown numbers are passed over.
std::optional<HintList> CheckAllHint(const std::vector<int>& hintOrder, Random& random);

// Two special blocks side by side: the topmost pair of the last column that has one.
std::optional<HintList> FindSpecialPair();

}  // namespace frelbix
