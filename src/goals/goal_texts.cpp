/*
 * Moves the numbers on display without touching the counts behind them, and tells from the display
 * whether the level's goals are met. A landed obstacle takes one off its slots, while
 * `ChangeGoalText` jumps straight to the counts.
 */
#include <algorithm>

#include "core/game_global_data.h"
#include "engine/draw/text.h"
#include "goals/goal_manager.h"
#include "level/game_manager.h"
#include "level/score_manager.h"

namespace frelbix {

void GoalManager::SetScoreModeText(int score) {
    constexpr Color kGoalMetColor{0.619f, 0.874f, 1.0f, 1.0f};
    UserScoreText->text = std::to_string(score);
    Punch(UserScoreText->node, 1.1f);
    // The colour is not taken back here; `ShowScoreGoal` resets it to white.
    if (score >= GameGlobalData.star_point_1) UserScoreText->color = kGoalMetColor;
}

// One flight serves every goal of its kind, as one report counted for them all.
void GoalManager::LandObstacle(ObstacleType obstacleType) {
    for (GoalSlot& slot : std::span(slots).first(slotCount)) {
        if (slot.IsObstacleGoal() && slot.kind->obstacleType == obstacleType) slot.CountDownTo(slot.Shown() - 1);
    }
}

void GoalManager::ChangeGoalText() {
    for (std::size_t slot = 0; slot < slotCount; ++slot) slots[slot].CountDownTo(colCount[slot]);
}

void GoalManager::ShowAllMet() {
    // Covers unused slots too, whose nodes stay hidden.
    for (GoalSlot& slot : slots) slot.Show(0);
}

bool GameManager::CheckIsText() const {
    if (GameGlobalData.GAME_MODE == GAME_SCORE) {
        return ScoreManager::Instance()->currentScore >= GameGlobalData.star_point_1;
    }
    // With no slot in use this is true.
    return std::ranges::all_of(GoalManager::Instance()->ShownSlots(),
                               [](const GoalSlot& slot) { return slot.Shown() == 0; });
}

void GameManager::CheckAllCol() {
    GoalManager::Instance()->ShowAllMet();
}

}  // namespace frelbix
