// The jack-in-the-box stays for the whole level, and every hit on it counts towards its goal.
#pragma once

#include "obstacles/obstacle_block.h"

namespace frelbix {

class PierotBlock : public GuardedObstacle {
public:
    // One hit.
    void SetState();
    // Peeks out for a second, to remind an idle player of it.
    void ShowIDleAni();

private:
    void SendToGoal() const;
};

}  // namespace frelbix
