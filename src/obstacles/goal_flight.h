// Spinning tops, pocket balls and jack-in-the-boxes each send a piece to their slot on the goal panel. The goal is
// counted beforehand; the slot's number only follows when the piece lands.
#pragma once

#include <string_view>

#include "engine/easing.h"
#include "engine/ref.h"
#include "platform/picture.h"

namespace frelbix {

class Node;

class GoalManager;
class HexaObject;

struct GoalFlight {
    std::string_view piece;  // the effect that flies
    Picture picture = {};    // if given, for the effects' child "Pocketball"
    Ref<Node> slot;
    float aimBelowSlot = 0;
    float startScale = 1;
    float endScale = 0.7f;
    Easing climb;
    void (GoalManager::*reportLanding)();
};

// Sends the piece off from the block's cell.
void FlyToGoal(Ref<HexaObject> block, const GoalFlight& flight);
// The same after the effect `takeOff` has played there. The block may be pooled, and reused, in the meantime.
void TakeOffToGoal(Ref<HexaObject> block, std::string_view takeOff, const GoalFlight& flight);

}  // namespace frelbix
