// The bubble fish cannot be removed. A hit gets it ready, and at the end of that turn it shoots bubbles around other
// blocks. Once no more bubbles are needed it sleeps for the rest of the level.
#pragma once

#include "obstacles/obstacle_block.h"

namespace frelbix {

class Sprite;

class BubbleFish_Block : public GuardedObstacle {
public:
    int BubbleFishIndex = 0;  // bubbles in a shot, minus one
    bool isReadyToShot = false;
    bool isTwiceBubble = false;  // a pair of rockets has doubled the next shot

    // Its three looks, of which one shows at a time.
    Ref<Sprite> spriteRenderer;
    Ref<Node> ShootObject;
    Ref<Node> SleepObject;

    // Sets a spawned fish up, facing left for 0 and right for anything else.
    void SetImage(int directionIndex);
    // One hit.
    void SetState();
    void InitBubbleFishBlock() const;
    void ShootBubble();
    void ShootAnimation() { StartRoutine(ShootAni()); }
    void SetSleep() const;

private:
    int ShotSize() const;
    bool IsAsleep() const;
    bool PromiseBubbles() const;
    void ShowLook(Ref<Node> shown) const;
    Routine ShootAni();
};

}  // namespace frelbix
