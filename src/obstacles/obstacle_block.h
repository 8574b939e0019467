// An obstacle is a block with one more component, which keeps the state of its kind. These are that component's bases.
#pragma once

#include "engine/component.h"

namespace frelbix {

class HexaObject;

class ObstacleBlock : public Component {
protected:
    Ref<HexaObject> Block() const;
    // The points of an obstacle are never multiplied by the combo.
    void Award(int points) const;
    void CountForGoals() const;
};

// An obstacle that takes hits. One effect can reach a cell by several roads in the same moment, through its area and
// as the neighbour of a match, so a guard makes all of them count once. It also covers the first moments on the board.
class GuardedObstacle : public ObstacleBlock {
public:
    // The guard. A hit does nothing while it is set.
    bool isFlag = false;

protected:
    // Sets the guard for HexaObject::kHitGuardSeconds.
    void Guard();
    // The same, and when the guard ends the destroy pass may take the block up again.
    void GuardAfterHit();
    void Release();
};

}  // namespace frelbix
