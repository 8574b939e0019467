#include "ui/popups/item_use_popup.h"

#include "core/game_global_data.h"
#include "engine/node_state.h"
#include "turn/input_manager.h"

namespace frelbix {

void ItemUsePopup::ShowPopup(Tool tool) {
    ShowStocks(slots);
    for (const Tool each : kTools) {
        const std::size_t index = Tools::SlotOf(each);
        if (Tools::HasSlot(tool)) SetActive(*banners[index], each == tool);

        // The mark of the taught tool outlives its tutorial.
        const bool isFree = GameGlobalData.isTutorial && Tools::IsTaught(each);
        SetActive(*slots[index].freeObject, isFree);
        if (!isFree) continue;
        SetActive(*slots[index].countObject, false);
        SetActive(*slots[index].addObject, false);
        slots[index].shownStock.reset();
    }
    SetActive(*Switch, true);
}

void ItemUsePopup::Close() {
    SetActive(*Switch, false);
    InputManager::Instance()->ResetItemFingerEffect();
}

void ItemUsePopup::CancelItem() {
    // The press on the cancel button has also begun an aim.
    InputManager::Instance()->isItemTouchDown = false;
    InputManager::Instance()->CancelItem();
}

}  // namespace frelbix
