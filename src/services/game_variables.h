#pragma once

#include <vector>

namespace frelbix {

struct CountValuePair {
    int count = 0;   // pieces that fly
    float time = 0;  // seconds over which they set off
};

// How rewards fly to their counters, and how the counters flash when they land. Times are in seconds.
struct GameVariables {
    float EarnAroundRadius = 90;  // canvas units
    float EarnHeartAlpha = 0.8f;
    float EarnCoinAlpha = 0.8f;
    float EarnAlphaInTime = 0.1f;
    float EarnAlphaWaitTime = 0.1f;
    float EarnAlphaOutTime = 0.25f;

    std::vector<CountValuePair> ItemShop = {{1, 0.1f}, {3, 0.3f}, {5, 0.5f}};  // one for each offer
    float ItemShopScaleInGame = 1;
    float ItemShopMoveSpeed = 0.5f;
};

}  // namespace frelbix
