// The queue of boosters bought before a level. Only the two that give moves are ever applied.
#include <numeric>

#include "core/version.h"
#include "level/game_manager.h"
#include "platform/log.h"
#include "turn/move_manager.h"

namespace frelbix {
namespace {

using enum GameManager::BoosterType;

// Must keep the order of BoosterType, because InitBooster uses one index for both the name and the
// count.
constexpr const char* kNames[] = {"BOOMERANG", "ROCKET", "TNT", "TURTLE", "UF0", "MOVE3", "MOVE1"};
constexpr std::pair<GameManager::BoosterType, int> kMovesGiven[] = {{MOVE3, 3}, {MOVE1, 1}};

}  // namespace

void GameManager::InitBooster() {
    isFirstSpawnTime = true;
    waitingBoosters = {};
    if (!Version_FRX::Instance()->isDevVersion) return;
    Log::Info(">> BOOSTER <<");
    for (std::size_t i = 0; i < waitingBoosters.size(); ++i) Log::Info("{0} : {1}", kNames[i], waitingBoosters[i]);
}

bool GameManager::IsBoosterQueued() const {
    return std::reduce(waitingBoosters.begin(), waitingBoosters.end()) > 0;
}

GameManager::BoosterType GameManager::GetTopBoosteType() const {
    // The first kind with a count above zero wins, so one TNT comes before five rockets. The two
    // move boosters are not looked at: with only those queued, IsBoosterQueued is true and this
    // still returns MAX.
    for (const BoosterType type : {UF0, TURTLE, TNT, ROCKET, BOOMERANG}) {
        if (waitingBoosters[static_cast<std::size_t>(type)] > 0) return type;
    }
    return MAX;
}

void GameManager::CheckingBoostItems() {
    isFirstSpawnTime = false;
    for (const auto& [type, moves] : kMovesGiven) {
        int& waiting = waitingBoosters[static_cast<std::size_t>(type)];
        if (waiting <= 0) continue;
        // The exchange empties the count as it is read, so a second call adds nothing. Two queued
        // MOVE3 add 3 * 2 = 6 moves.
        MoveManager::Instance()->AddMoveCount(moves * std::exchange(waiting, 0));
        // Once for each kind, however many were queued.
        givenMoveCount += moves;
    }
}

}  // namespace frelbix
