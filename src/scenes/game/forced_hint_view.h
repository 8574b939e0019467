#pragma once

#include "engine/ref.h"

namespace frelbix {

class Node;

// While a forced hint is up, dims everything but the hinted cells and lets a hand show the one swap that is accepted.
void BuildForcedHintView(Ref<Node> canvas);

}  // namespace frelbix
