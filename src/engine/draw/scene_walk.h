#pragma once

#include <vector>

#include "engine/draw/graphic.h"

namespace frelbix {

struct ShownNode {
    Node* node;
    Appearance appearance;
};

// Every active node that has components, back to front. Drawing, picking and the widgets all use this one order.
// The pointers hold until the end of the frame.
std::vector<ShownNode> ShownNodes();

}  // namespace frelbix
