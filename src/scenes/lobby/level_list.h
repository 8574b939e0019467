#pragma once

#include "engine/ref.h"

namespace frelbix {

class Node;

// The scrolling list of levels, and its StageManager.
void BuildLevelList(Ref<Node> managers, Ref<Node> canvas);

}  // namespace frelbix
