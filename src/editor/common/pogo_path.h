#pragma once

#include <vector>

#include "editor/common/record_pictures.h"

namespace frelbix {

// The block that a start or end tile of the path carries: the stick, or its goal.
BlockDataObject PogoStickOn(TileType end, DataPos cell);

// How the pogo path runs through one of `tiles`. Where it has no neighbour yet, it runs straight on.
PathSides PathSidesOf(const TileDataObject& tile, const std::vector<TileDataObject>& tiles);

}  // namespace frelbix
