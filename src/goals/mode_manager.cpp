/*
 * Keeps a running total of collected bombs and shows how many of `BombCollectCount` remain.
 */
#include "goals/mode_manager.h"

#include "board/create_manager.h"
#include "engine/draw/text.h"

namespace frelbix {

void ModeManager::Init() {
    currentCollectItemCount = 0;
    // Adding none writes the starting number.
    AddCollect(0);
}

void ModeManager::AddCollect(int itemCount) {
    currentCollectItemCount += itemCount;
    CollectCountText->text = std::to_string(CreateManager::Instance()->BombCollectCount - currentCollectItemCount);
}

}  // namespace frelbix
