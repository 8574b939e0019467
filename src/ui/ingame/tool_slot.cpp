#include "ui/ingame/tool_slot.h"

#include "engine/draw/text.h"
#include "engine/node.h"

namespace frelbix {

void ShowStocks(const PerTool<ToolSlot>& slots) {
    for (const Tool tool : kTools) {
        const ToolSlot& slot = slots[Tools::SlotOf(tool)];
        const int stock = Tools::Stock(tool);
        slot.countObject->SetActive(stock > 0);
        slot.addObject->SetActive(stock <= 0);
        slot.countText->text = std::to_string(stock);
    }
}

}  // namespace frelbix
