// The cushion: it swaps and falls like a block, stops the lines of rockets and turtles, and goes at its first hit.
#pragma once

#include "obstacles/obstacle_block.h"

namespace frelbix {

class Cushion_Block : public GuardedObstacle {
public:
    // After a spawn, and after its last slime was peeled.
    void SetCushion() { Guard(); }
    // One hit.
    void SetState();
};

}  // namespace frelbix
