// One game of one level, played by the bot or the casual player on fresh data, with no tools and no continues.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "drive/bot.h"

namespace frelbix {

struct Trial {
    // The number of a shipped level, or the path of a drawing.
    std::string level;
    int seed = 1;
    // In place of the level's own.
    std::optional<int> moves;
    Player player = Player::Bot;
};

// Plain data, because it comes back from another process.
struct TrialResult {
    bool isWon = false;
    // The goals were met, but the score was still short of the first star.
    bool wasHeldBack = false;
    // The first star is then the goal itself.
    bool isScoreMode = false;
    int movesGiven = 0;
    int movesUsed = 0;
    int movesLeft = 0;
    int shuffles = 0;
    int scoreAtGoals = 0;
    int finalScore = 0;
    int percentDone = 0;
    // In seconds; the last turn includes the finale.
    int longestTurn = 0;
    std::array<int, 3> stars{};
    // A stuck turn, a logged error or a crash; empty if there was none.
    char fault[300] = {};
};

// Each trial gets a process of its own, `jobs` at a time: a game owns its process, and a crash costs only one result.
std::vector<TrialResult> PlayTrials(std::span<const Trial> trials, int jobs);

}  // namespace frelbix
