// How both level editors count and caption their levels.
#pragma once

#include <string>

namespace frelbix {

inline constexpr int kLevelsInStage = 15;
inline constexpr int kMostGoals = 4;

// Also the number of stages that so many levels need.
constexpr int GetStageNumber(int level) {
    return (level + kLevelsInStage - 1) / kLevelsInStage;
}

inline std::string LevelCaption(int level) {
    return "LEVEL " + std::to_string(level);
}

inline std::string StageCaptionOf(int level) {
    return "STAGE " + std::to_string(GetStageNumber(level));
}

}  // namespace frelbix
