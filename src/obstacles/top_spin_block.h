// The spinning top: it swaps and falls like a block. One hit sets it spinning, and the next sends it to its goal.
#pragma once

#include "obstacles/obstacle_block.h"

namespace frelbix {

class Sprite;

class TopSpinBlock : public GuardedObstacle {
public:
    static constexpr int kStill = 0;
    static constexpr int kSpinning = 1;

    int nowState = kStill;
    Ref<Node> SencondIdle;  // the resting view while it spins
    Ref<Sprite> idleImage;

    // Sets a spawned top up in the state that its modeIndex names.
    void SetTopSpin();
    // One hit.
    void SetState();

private:
    void EnterState(int state);
    void Collect();
};

}  // namespace frelbix
