#include "ui/popups/item_use_popup.h"

#include "core/game_global_data.h"
#include "engine/node.h"
#include "turn/input_manager.h"

namespace frelbix {

void ItemUsePopup::ShowPopup(Tool tool) {
    ShowStocks(slots);
    for (const Tool each : kTools) {
        const std::size_t index = Tools::SlotOf(each);
        if (Tools::HasSlot(tool)) banners[index]->SetActive(each == tool);

        // The mark of the taught tool outlives its tutorial.
        const bool isFree = GameGlobalData.isTutorial && Tools::IsTaught(each);
        slots[index].freeObject->SetActive(isFree);
        if (!isFree) continue;
        slots[index].countObject->SetActive(false);
        slots[index].addObject->SetActive(false);
    }
    Switch->SetActive(true);
}

void ItemUsePopup::Close() {
    Switch->SetActive(false);
    InputManager::Instance()->ResetItemFingerEffect();
}

void ItemUsePopup::CancelItem() {
    // The press on the cancel button has also begun an aim.
    InputManager::Instance()->isItemTouchDown = false;
    InputManager::Instance()->CancelItem();
}

}  // namespace frelbix
