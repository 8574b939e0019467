// Writes what a tuning run found back into the drawings: a shipped level's stars by the rule, and its line in the
// record of play that frelbix-levels check holds the stars to.
#pragma once

#include <filesystem>

#include "levels/star_rule.h"

namespace frelbix {

// `play` is without its fingerprint. Throws if the drawing in `folder` is not the level that was played, as after an
// edit without a build.
void RecordPlay(const std::filesystem::path& folder, int level, MeasuredPlay play, bool isScoreMode, int scoreGoal);

}  // namespace frelbix
