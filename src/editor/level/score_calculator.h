// Proposes a level's three star scores from its moves, its goals, what stands on its boards, and the designer's
// judgement of it.
#pragma once

#include "editor/level/level_model.h"

namespace frelbix {

struct ScoreCalculator {
    static constexpr int kEasiest = 4;
    static constexpr int kFewestColors = 4;
    static constexpr int kMostColors = 7;

    int difficulty = kEasiest;  // down to 0
    int mapScale = 0;           // from 0 for a large board to 2 for a small one
    int numOfBlock = 0;         // colours that drop
    bool isLowLevel = false;
    bool existTutorial = false;
    std::array<int, 3> weightValue{};  // added to the results

    // Judges the board's size and the number of colours.
    void Preset(const FRXLevel& level);

    // For a main level, with its sub-levels.
    std::array<int, 3> ScoreGoalCalculator(const FRXLevel& level) const;
};

}  // namespace frelbix
