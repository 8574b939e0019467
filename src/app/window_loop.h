#pragma once

#include "app/options.h"

namespace frelbix {

// Plays in a window until the player quits. Throws if no window can be opened.
void PlayInWindow(Options options);

}  // namespace frelbix
