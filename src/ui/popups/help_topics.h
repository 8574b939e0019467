#pragma once

#include <vector>

namespace frelbix {

// What an explanation page can be about. The first five are the pages that have a number.
// clang-format off
enum class HelpTopic {
    Jack = 1, Sand, Top, Fence, ColorTile,
    Brick, Rope, Slime, Bubble, Cushion, RandomBox, Bomb, Ball, Pogo, Bunny, Fish, Warp,
    Match, Boomerang, Rocket, Tnt, Turtle, Wild, Pairs,
    Scissors, PunchGun, SandShovel, Dart, NetGun,
};
// clang-format on

// The obstacles that are on the board now, and then the rules and tools of every level.
std::vector<HelpTopic> HelpTopicsOfLevel();

}  // namespace frelbix
