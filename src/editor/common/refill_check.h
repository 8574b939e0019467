// What a designer is told about a level whose refill may never let the board rest (level/endless_refill.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace frelbix {

// Of the level in a test play's hand-over text, read as the game reads it, with the columns numbered as the editor
// shows them. Nothing when it cannot be read: the game says why when it is played.
std::vector<std::string> EndlessRefillIn(std::string_view handOver, int firstColumn);

}  // namespace frelbix
