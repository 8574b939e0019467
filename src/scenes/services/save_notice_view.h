#pragma once

#include "engine/ref.h"

namespace frelbix {

class Node;

// Tells the player, over every screen of the game, for as long as their progress is not being saved, and why. A store
// that a newer version wrote is read but left alone, and that is said too. So is a damaged one that was set aside, with
// where it was kept, until the player taps the notice.
void AddSaveNoticeView(Ref<Node> parent);

}  // namespace frelbix
