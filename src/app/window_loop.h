#pragma once

#include <chrono>

#include "app/options.h"

namespace frelbix {

// Plays in a window until the player quits. Game time counts from the moment of the launch given. Throws if no window
// can be opened.
void PlayInWindow(Options options, std::chrono::steady_clock::time_point launched);

}  // namespace frelbix
