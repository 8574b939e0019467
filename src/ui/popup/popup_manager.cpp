#include "ui/popup/popup_manager.h"

#include "core/game_global_data.h"
#include "core/game_utils.h"
#include "core/pools.h"
#include "level/game_play.h"
#include "ui/lobby/lobby_manager.h"
#include "ui/popups/force_update_popup.h"
#include "ui/popups/starter_pack_popups.h"

namespace frelbix {

Ref<Node> PopupManager::MakePopup(std::string_view popup) {
    Ref<Node> parent;
    if (GameGlobalData.CURRENT_SCENE == LOBBY_SCENE) parent = LobbyManager::Instance()->PopupTrans;
    if (GameGlobalData.CURRENT_SCENE == INGAME_SCENE) parent = GamePlay::Instance()->PopupTr;
    return PopupPool().Spawn(popup, parent);
}

void PopupManager::Showpopup(int popupID) {
    if (popupID == POPUP_FORCEUPDATE) ForceUpdatePopup::Instance()->ShowPopup();
    if (popupID == POPUP_STARTERPACK && !GameUtils::IgnoreStartPack()) StarterPackPopup::Instance()->ShowPopup();
}

void PopupManager::ClosePopup(int popupID) {
    if (popupID == POPUP_STARTERPACK) StarterPackPopup::Instance()->Close();
}

}  // namespace frelbix
