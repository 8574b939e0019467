// What follows from a won level, whether or not the clear popup is shown.
#pragma once

namespace frelbix {

// Unlocks the next level, stores the trophy and reports the win. A test play stores nothing.
void RecordLevelClear();

// The lobby follows the last level.
void LoadNextLevelOrLobby();

}  // namespace frelbix
