// What follows from a won level, whether or not the clear popup is shown.
#pragma once

namespace frelbix {

// Unlocks the next level, stores the trophy and reports the win. A test play stores nothing.
void RecordLevelClear();

// The lobby follows the last level. A test play has no next level.
void LoadNextLevelOrLobby();

// Back to the lobby, or to the editor that a test play came from.
void LeaveLevel();

}  // namespace frelbix
