// What several popups say and report about the level in play.
#pragma once

#include "engine/ref.h"

namespace frelbix {

class Text;

// Writes "Level 7".
void ShowLevelTitle(Ref<Text> field);
// Tells the server, with the score so far. A test play tells nobody.
void ReportLevelFailed();

}  // namespace frelbix
