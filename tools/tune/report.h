#pragma once

#include <span>
#include <string>

#include "levels/star_rule.h"
#include "tune/trial.h"

namespace frelbix {

// A few lines on the trials of one level and their results, player by player. assets/levels/README.md says how to
// read them.
std::string Report(std::span<const Trial> trials, std::span<const TrialResult> results);

// What the star rule takes from the trials of one level; `fingerprint` is left to the caller.
MeasuredPlay Measure(std::span<const Trial> trials, std::span<const TrialResult> results);

// A table of the levels side by side: each player's win rate, and the share of its games that earn each star.
std::string TableHeading();
std::string TableRow(std::span<const Trial> trials, std::span<const TrialResult> results);

}  // namespace frelbix
