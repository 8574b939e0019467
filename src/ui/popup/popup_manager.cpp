/*
 * Chooses the popup parent by the current scene and spawns the named template under it. In a scene
 * that is neither lobby nor game, the parent handed to the pool is none.
 */
#include "ui/popup/popup_manager.h"

#include "core/game_global_data.h"
#include "core/pools.h"
#include "level/game_play.h"
#include "ui/lobby/lobby_manager.h"

namespace frelbix {

Ref<Node> PopupManager::MakePopup(std::string_view popup) {
    Ref<Node> parent;
    if (GameGlobalData.CURRENT_SCENE == LOBBY_SCENE) parent = LobbyManager::Instance()->PopupTrans;
    if (GameGlobalData.CURRENT_SCENE == INGAME_SCENE) parent = GamePlay::Instance()->PopupTr;
    return PopupPool().Spawn(popup, parent);
}

}  // namespace frelbix
