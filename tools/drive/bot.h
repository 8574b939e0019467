#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace frelbix {

class Driver;

enum class Outcome { Clear, OutOfMoves, NoMoreMatches };

std::string_view OutcomeName(Outcome outcome);

// The bot plays as move_choice.h says and follows the game's forced hints. The casual player stands for someone new
// to the game: any legal move, at random, with no eye on the goals and no use of hints.
enum class Player { Bot, Casual };

std::string_view PlayerName(Player player);
std::optional<Player> PlayerNamed(std::string_view name);

// Plays the loaded level through the pointer until the clear, continue or fail popup is open. Either player follows the
// tutorial and uses no tool unless a tutorial step asks for one. Throws if a turn does not settle.
Outcome Autoplay(Driver& driver, Player player = Player::Bot, const std::function<void()>& beforeEachAction = {});

// Does what the tutorial step on screen asks for.
void FollowTutorial(Driver& driver);

}  // namespace frelbix
