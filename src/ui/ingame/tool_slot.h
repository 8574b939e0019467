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
    // The number that the count and the two marks show; none yet, or since other code switched the marks.
    std::optional<int> shownStock;
    // Whether the free mark shows; none yet.
    std::optional<bool> shownFree;
};

// Shows each tool's stock, or the sign to buy more where there is none. A slot that shows its stock already is left
// alone, since the tool bar asks in every frame and a stock seldom changes: code that switches the marks itself
// forgets `shownStock`.
void ShowStocks(PerTool<ToolSlot>& slots);
// The same for the free mark.
void ShowFree(ToolSlot& slot, bool isFree);
// Switches the node only where that changes it, for views that are shown again in every frame.
void ShowIf(Node& node, bool shown);

}  // namespace frelbix
