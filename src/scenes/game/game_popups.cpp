/*
 * Registers the popups of the game scene, then builds the update notice on GamePlay's popup layer,
 * which must be there already, and the tutorial overlay.
 */
#include "level/game_play.h"
#include "scenes/game/game_scene.h"
#include "scenes/game/tutorial_overlay.h"
#include "scenes/popups/popups.h"

namespace frelbix {

void BuildGamePopups(const GameStage& stage) {
    RegisterStartPopups();
    RegisterLevelEndPopups();
    RegisterCoinShop();
    RegisterOptions();
    RegisterReview();
    RegisterExplanations();
    BuildUpdateNotice(GamePlay::Instance()->PopupTr);
    BuildTutorialOverlay(stage);
}

}  // namespace frelbix
