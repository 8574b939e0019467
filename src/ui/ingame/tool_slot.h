#pragma once

#include <optional>

#include "engine/ref.h"
#include "level/tool.h"

namespace frelbix {

class Node;

class Text;

// The views of one tool's place on the tool bar or on the use banner.
struct ToolSlot {
    Ref<Node> rect;  // its world position is where bought pieces fly to
    Ref<Node> countObject;
    Ref<Text> countText;
    Ref<Node> addObject;  // stands in for the count when the stock is empty
    Ref<Node> freeObject;
    // The number that the count shows; none yet.
    std::optional<int> shownStock;
};

// Shows each tool's stock, or the sign to buy more where there is none.
void ShowStocks(PerTool<ToolSlot>& slots);
// Switches the node only where that changes it, for views that are shown again in every frame.
void ShowIf(Node& node, bool shown);

}  // namespace frelbix
