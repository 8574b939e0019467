#pragma once

#include <functional>
#include <string_view>

namespace frelbix {

class Driver;

enum class Outcome { Clear, OutOfMoves, NoMoreMatches };

std::string_view OutcomeName(Outcome outcome);

// Plays the loaded level through the pointer until the clear, continue or fail popup is open. It follows the tutorial
// and forced hints, otherwise plays as move_choice.h says, and uses no tool unless a tutorial step asks for one. Throws
// if a turn does not settle.
Outcome Autoplay(Driver& driver, const std::function<void()>& beforeEachAction = {});

// Does what the tutorial step on screen asks for.
void FollowTutorial(Driver& driver);

}  // namespace frelbix
