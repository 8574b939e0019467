#pragma once

#include "engine/ref.h"

namespace frelbix {

class Node;

// Shows what the stand-in store and advertisements ask for (platform/system_sheets.h), in front of everything else.
void AddSystemSheetView(Ref<Node> parent);

}  // namespace frelbix
