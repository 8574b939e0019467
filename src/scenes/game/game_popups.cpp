#include "level/game_manager.h"
#include "level/game_play.h"
#include "scenes/depths.h"
#include "scenes/game/game_scene.h"
#include "scenes/kit/kit.h"
#include "scenes/popups/popups.h"

namespace frelbix {

void BuildGamePopups(const GameStage& stage) {
    const Ref<GameManager> game = GameManager::Instance();
    const Ref<GamePlay> play = GamePlay::Instance();
    if (!game->popUpBlocker)
        game->popUpBlocker = Kit::Hidden(Kit::Shade(stage.canvas, "PopupBlocker", Depth::kPopupBlocker));
    if (!play->PopupTr) play->PopupTr = Kit::Layer(stage.canvas, "Popups", Depth::kPopup);

    RegisterStartPopups();
    RegisterLevelEndPopups();
    RegisterCoinShop();
    RegisterOptions();
    RegisterReview();
    BuildUpdateNotice(play->PopupTr);
}

}  // namespace frelbix
