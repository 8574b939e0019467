#include "ui/ingame/tutorial_manager.h"

#include "core/game_global_data.h"

namespace frelbix {

void TutorialManager::firstCheckTutorial(int) {
    GameGlobalData.isTutorial = false;
}

bool TutorialManager::CheckInGameTutotrial(int) {
    return false;
}

}  // namespace frelbix
