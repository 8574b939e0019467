// Grass fills its cell and loses one of up to five layers to each hit. A bunny may sit in it: hidden while the grass
// is thick, out on the last layer, and caught when that is cut.
#pragma once

#include "obstacles/obstacle_block.h"

namespace frelbix {

class Jandi_Block : public GuardedObstacle {
public:
    int jandiIndex = 0;  // layers left minus one
    bool isBunny = false;
    bool isAbleMoveBunny = false;  // the bunny is out
    bool isAbleToReady = false;    // and has sat out one turn, so that it hops at the end of the next

    Ref<Node> BunnyIdleObject;

    // Sets spawned grass up, once isBunny is set.
    void SetImage(int index);
    // One hit.
    void SetState();

    // The two ends of a hop. The bunny changes cells at once; only the effects take time.
    void ShowBunnyOutAnimation();
    void ShowBunnyInAnimation();

private:
    void ShowLayers();
    void CutAway();
    void CollectBunny();
    void ShowCrush() const;
    void ShowIdleLook() const;
};

}  // namespace frelbix
