// The brick: a stack of layers that never moves, and loses one layer to each hit.
#pragma once

#include "obstacles/obstacle_block.h"

namespace frelbix {

class Lego_Block : public GuardedObstacle {
public:
    int legoIndex = 0;  // layers left minus one

    // Sets a spawned brick up from its modeIndex.
    void SetImage();
    // One hit. `isDuple` marks the second hit of a pair of rockets, which leaves the block's views as they are.
    void SetState(bool isDuple);

private:
    void ShowLayers() const;
    void Finish() const;
};

}  // namespace frelbix
