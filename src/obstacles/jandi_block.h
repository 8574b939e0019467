// Grass fills its cell and loses one of up to five layers to each hit. A bunny may sit in it: hidden while the grass
// is thick, out on the last layer, and caught when that is cut.
#pragma once

#include "obstacles/obstacle_block.h"

namespace frelbix {

class Sprite;

class Jandi_Block : public GuardedObstacle {
public:
    int jandiIndex = 0;  // layers left minus one
    bool isBunny = false;
    bool isAbleMoveBunny = false;  // the bunny is out
    bool isAbleToReady = false;    // and has sat out one turn, so that it hops at the end of the next

    // The grass always shows; the block's resting view is only the life in it.
    Ref<Sprite> spriteRenderer;
    Ref<Node> BunnyIdleObject;

    // Sets spawned grass up, once isBunny is set.
    void SetImage(int index);
    // One hit.
    void SetState();

    // The two ends of a hop. The bunny changes cells at once; only the effects take time.
    void ShowBunnyOutAnimation();
    void ShowBunnyInAnimation();
    // Whether it has a bunny and still stands on the board.
    bool HoldsBunny() const;

private:
    void ShowLayers();
    void CutAway();
    void CollectBunny();
    void ShowCrush() const;
    void ShowArrival() const;
    void EndArrival() const;
};

}  // namespace frelbix
