/*
 * Counts collected blocks and obstacles against the level's goals and tells when they are met.
 * CollectCheck offers a report to the slots in use, and GetCollectCount lowers the colCount of
 * each that matches and picks how the slot shows it. isMissionSuccess and the progress methods
 * read the same colCount. The game mode decides what matters: score mode looks at the score alone,
 * and pogo progress comes from GameManager.
 */
#include <algorithm>
#include <numeric>

#include "core/game_global_data.h"
#include "goals/goal_manager.h"
#include "level/game_manager.h"
#include "level/score_manager.h"

namespace frelbix {
namespace {

// A colour goal takes anything of its colour. A special-block goal takes its type in any colour, the three rockets
// standing for one another; only the wild block's may name a colour.
bool CountsFor(const ObjectType& goal, const ObjectType& reported) {
    // This test comes first, so an obstacle goal needs a blockType other than Normal to be matched
    // by its obstacle.
    if (goal.blockType == BlockType::Normal) return reported.colorType == goal.colorType;
    if (goal.obstacleType != ObstacleType::None) return reported.obstacleType == goal.obstacleType;
    if (goal.colorType != ColorType::Random && goal.blockType != BlockType::Rainbow) return false;
    return reported.blockType == goal.blockType || (IsRocket(goal.blockType) && IsRocket(reported.blockType));
}

// How an obstacle gets to its slot.
enum class Journey { GoalFlight, OwnFlight, None };

// Obstacles not named here get None, so a new one that flies has to be added.
Journey JourneyOf(ObstacleType obstacle) {
    switch (obstacle) {
        case ObstacleType::Lego:
        case ObstacleType::Tick:
        case ObstacleType::Pack:
        case ObstacleType::Cushion:
        case ObstacleType::Bubble:
        case ObstacleType::Bunny: return Journey::GoalFlight;
        case ObstacleType::Pierrot:
        case ObstacleType::PocketBall:
        case ObstacleType::TopSpin: return Journey::OwnFlight;
        default: return Journey::None;
    }
}

}  // namespace

void GoalManager::CollectCheck(BlockType blockType, ColorType colColor, ObstacleType obstacleType,
                               Ref<HexaObject> block) {
    const ObjectType reported{blockType, colColor, obstacleType};
    // There is no early exit: one block can count for several slots, such as a colour goal and a
    // rocket goal.
    for (std::size_t slot = 0; slot < slotCount; ++slot) {
        if (slots[slot].kind && CountsFor(*slots[slot].kind, reported)) GetCollectCount(slot, reported, block);
    }
}

void GoalManager::GetCollectCount(std::size_t slot, const ObjectType& reported, Ref<HexaObject> block) {
    // Kept from before the decrement: the last object needed takes the count from 1 to 0 and still
    // has to fly.
    const bool isNeeded = colCount[slot] > 0;
    if (isNeeded) --colCount[slot];

    if (!slots[slot].IsObstacleGoal()) {
        if (isNeeded) AnimateCollect(block, slot, reported.obstacleType);
        return;
    }
    if (reported.obstacleType == ObstacleType::Bubble) bubbleCollectCount = std::max(bubbleCollectCount - 1, 0);
    const Journey journey = JourneyOf(reported.obstacleType);
    // In the collect mode an obstacle flies even to a goal that is already met.
    if (journey == Journey::GoalFlight && (isNeeded || GameGlobalData.GAME_MODE == GAME_COLLECT)) {
        AnimateCollect(block, slot, reported.obstacleType);
    }
    // Only an obstacle without a flight updates the shown number here; for the other two journeys
    // just colCount changes.
    if (journey == Journey::None) slots[slot].CountDownTo(colCount[slot]);
}

void GoalManager::CheckPogoMode() {
    colCount[0] = 0;
    slots[0].Show(0);
}

bool GoalManager::isMissionSuccess() {
    const bool hasFirstStar = ScoreManager::Instance()->currentScore >= GameGlobalData.star_point_1;
    const int mode = GameGlobalData.GAME_MODE;
    if (mode == GAME_SCORE) return hasFirstStar;
    if (mode != GAME_COLLECT && mode != GAME_TILE && mode != GAME_POGOSTIC) return false;

    if (std::ranges::any_of(colCount, [](int count) { return count != 0; })) return false;
    if (hasFirstStar || GameGlobalData.isTreauseLevel) return true;
    // Counts calls, not levels: each call made with the goals met but the score short of the first
    // star adds one.
    ++scoringUnsatifiedCount;
    return false;
}

int GoalManager::GetRequiredObjectCount(int gameMode, std::span<const CollectObject> goals) const {
    if (gameMode == GAME_POGOSTIC) return GameManager::Instance()->pogoTileCount;
    if (gameMode != GAME_COLLECT && gameMode != GAME_TILE) return 0;

    int required = gameMode == GAME_TILE ? whitePaperCount + colorPaperCount : 0;
    for (const CollectObject& goal : goals) required += goal.collectCount;
    return required;
}

int GoalManager::GetLeftObjectCount(int gameMode) const {
    if (gameMode == GAME_POGOSTIC) {
        return GameManager::Instance()->pogoTileCount - GameManager::Instance()->pogoMoveCount;
    }
    return gameMode == GAME_COLLECT || gameMode == GAME_TILE ? std::reduce(colCount.begin(), colCount.end()) : 0;
}

float GoalManager::GetProgressRatioFloat(int gameMode, std::span<const CollectObject> goals) const {
    const int required = GetRequiredObjectCount(gameMode, goals);
    // Modes without object goals require 0, so this also prevents a division by zero.
    if (required < 1) return 0;
    return static_cast<float>(required - GetLeftObjectCount(gameMode)) * 100.0f / static_cast<float>(required);
}

int GoalManager::GetProgressRatioPercentile(int gameMode, std::span<const CollectObject> goals) const {
    // The cast drops the fraction: with 40 required and 13 left, 67.5 becomes 67.
    return static_cast<int>(GetProgressRatioFloat(gameMode, goals));
}

}  // namespace frelbix
