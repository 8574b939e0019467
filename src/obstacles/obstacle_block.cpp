/*
 * Gives obstacle components their link to the block on the same node, and the timed guard that
 * drops repeated hits.
 */
#include "obstacles/obstacle_block.h"

#include "board/hexa_object.h"
#include "engine/timer.h"
#include "goals/goal_manager.h"
#include "level/score_manager.h"

namespace frelbix {

Ref<HexaObject> ObstacleBlock::Block() const {
    return Get<HexaObject>();
}

void ObstacleBlock::Award(int points) const {
    ScoreManager::Instance()->AddScore(points, Block(), true);
}

void ObstacleBlock::CountForGoals() const {
    const Ref<HexaObject> block = Block();
    GoalManager::Instance()->CollectCheck(block->Type(), block->Color(), block->Obstacle(), block);
}

// Each call starts its own timer and cancels none, so when two overlap, the first to fire ends the
// guard.
void GuardedObstacle::Guard() {
    isFlag = true;
    Timer::After(HexaObject::kHitGuardSeconds, [this] { isFlag = false; });
}

void GuardedObstacle::GuardAfterHit() {
    isFlag = true;
    Timer::After(HexaObject::kHitGuardSeconds, [this] { Release(); });
}

void GuardedObstacle::Release() {
    isFlag = false;
    Block()->isDeleting = false;
}

}  // namespace frelbix
