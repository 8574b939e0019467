#pragma once

#include <span>
#include <string>

#include "tune/trial.h"

namespace frelbix {

// A few lines on the trials of one level and their results. assets/levels/README.md says how to read them.
std::string Report(std::span<const Trial> trials, std::span<const TrialResult> results);

}  // namespace frelbix
