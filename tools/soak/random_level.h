#pragma once

#include <cstdint>
#include <string>

namespace frelbix {

// The drawing of a level that passes the level check, but that no designer would make: a few kinds of special blocks,
// layers, obstacles, floors, fences, warps and holes, thrown together thickly.
std::string RandomLevelDrawing(std::uint64_t seed);

}  // namespace frelbix
