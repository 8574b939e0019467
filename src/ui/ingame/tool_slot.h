#pragma once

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
};

void ShowStocks(const PerTool<ToolSlot>& slots);

}  // namespace frelbix
