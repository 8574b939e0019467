#pragma once

#include <vector>

#include "editor/common/record_pictures.h"

namespace frelbix {

// How the pogo path runs through one of `tiles`. Where it has no neighbour yet, it runs straight on.
PathSides PathSidesOf(const TileDataObject& tile, const std::vector<TileDataObject>& tiles);

}  // namespace frelbix
