#pragma once

#include <cstdint>
#include <functional>
#include <span>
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

// What the order goes by. An entry is several times the size of its key, so the keys are sorted, not the entries.
struct ShownOrder {
    float depth;
    std::uint32_t treeIndex;
};

// The nodes that the draw list is built from in every frame: those of ShownNodes that carry a graphic and are not
// wholly transparent, in the same order. The others add nothing to it, so they are neither kept nor sorted. It keeps
// its room from one frame to the next, which three lists of a level's size asked for anew every frame.
class DrawnNodes {
public:
    // Holds until the next walk, and its pointers until the end of the frame.
    const std::vector<ShownNode>& Walk();

private:
    std::vector<ShownNode> inTreeOrder, backToFront;
    std::vector<ShownOrder> order;
};

// The front-most of the `candidates` that `wanted` takes, or none: the last of ShownNodes that it takes, found without
// sorting them all. Each is looked at down its own line of parents, as the walk would show it, rather than walking
// every node; for the few nodes of a kind, such as those that a pick can find.
Node* FrontMostOf(std::span<Node* const> candidates, const std::function<bool(const ShownNode&)>& wanted);

}  // namespace frelbix
