#pragma once

#include "engine/node.h"

namespace frelbix {

// The scrolling list of levels, and its StageManager.
void BuildLevelList(Ref<Node> managers, Ref<Node> canvas);

}  // namespace frelbix
