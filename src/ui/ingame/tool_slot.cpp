#include "ui/ingame/tool_slot.h"

#include <string>

#include "engine/draw/text.h"
#include "engine/node_state.h"

namespace frelbix {

void ShowStocks(PerTool<ToolSlot>& slots) {
    // The slots are in the order of kTools. The tool bar shows them in every frame, and a count seldom changes.
    const PerTool<int> stocks = Tools::Stocks();
    for (std::size_t index = 0; index < kTools.size(); ++index) {
        ToolSlot& slot = slots[index];
        const int stock = stocks[index];
        if (slot.shownStock == stock) continue;
        ShowIf(*slot.countObject, stock > 0);
        ShowIf(*slot.addObject, stock <= 0);
        slot.shownStock = stock;
        slot.countText->text = std::to_string(stock);
    }
}

void ShowFree(ToolSlot& slot, bool isFree) {
    if (slot.shownFree == isFree) return;
    ShowIf(*slot.freeObject, isFree);
    slot.shownFree = isFree;
}

void ShowIf(Node& node, bool shown) {
    if (IsActive(node) != shown) SetActive(node, shown);
}

}  // namespace frelbix
