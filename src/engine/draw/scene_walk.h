#pragma once

#include <functional>
#include <vector>

#include "engine/draw/graphic.h"

namespace frelbix {

struct ShownNode {
    Node* node;
    Appearance appearance;
};

// Every active node that has components, back to front. Drawing, picking and the widgets all use this one order.
// The pointers hold until the end of the frame. With `among`, only the nodes that it takes, which spares sorting the
// others; `among`, like `wanted` below, must not change the tree.
std::vector<ShownNode> ShownNodes(const std::function<bool(const Node&)>& among = {});

// The front-most of those that `wanted` takes, or none: the last of ShownNodes that it takes, found without sorting
// them all.
Node* FrontMost(const std::function<bool(const ShownNode&)>& wanted);

}  // namespace frelbix
