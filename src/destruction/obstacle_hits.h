// How the different ways of being hit reach an obstacle's component.
#pragma once

#include "engine/ref.h"

namespace frelbix {

class HexaObject;

// One hit on a brick, a top, a cushion, a jack-in-the-box, a fish or grass. Any other block is left alone.
void HitObstacle(Ref<HexaObject> block);

// The extra hit of two rockets that share a line. It peels any layer, spares cushions and doubles a fish's next shot.
void HitObstacleAgain(Ref<HexaObject> block);

}  // namespace frelbix
