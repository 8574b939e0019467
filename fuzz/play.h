#pragma once

#include <string_view>

namespace frelbix::Fuzz {

class Rig;

// So that an input plays the same game whatever ran before it.
void SeedChanceWith(std::string_view input);

// In the level that was just loaded: follows its tutorial, or else swaps and uses tools at random.
void PlayAFewMoves(Rig& rig);

}  // namespace frelbix::Fuzz
