// The banner that is up while a tool is armed: it says what the tool does and offers to put it away. It is no popup of
// the stack: it shows and hides at once, and the board stays open behind it.
#pragma once

#include "core/singleton.h"
#include "ui/ingame/tool_slot.h"

namespace frelbix {

class ItemUsePopup : public Singleton<ItemUsePopup> {
public:
    Ref<Node> Switch;
    PerTool<Ref<Node>> banners;
    PerTool<ToolSlot> slots;

    void ShowPopup(Tool tool);
    void Close();
    void CancelItem();
};

}  // namespace frelbix
