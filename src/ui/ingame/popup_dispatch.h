#pragma once

namespace frelbix {

// The game scene's frame step for popups: opens the one that was pushed last when none is on screen, and lets the
// Escape key close the one that is.
void DispatchGamePopups();

}  // namespace frelbix
