/*
 * Collects popup ids with a scene rule and pushes the fitting ones on top of the coin shop. An id
 * that is already listed is ignored, so its first type stands.
 */
#include "ui/popup/show_before_coinshop.h"

#include <algorithm>

#include "core/game_global_data.h"
#include "core/popup_define.h"

namespace frelbix {

void ShowBeforeCoinshop::AddPopup(int popupID, int type) {
    if (std::ranges::count(listPopupID, popupID, &PopupInfo::popupID) == 0) listPopupID.push_back({popupID, type});
}

void ShowBeforeCoinshop::PushBeforePopups() {
    // The coin shop goes in first because the id added last is shown first: with A and B listed,
    // the player sees B, A and then the shop.
    POPUP_DEFINE.Add(POPUP_COINSHOP);
    for (const auto [popupID, type] : listPopupID) {
        if (type == kNotInLobby && GameGlobalData.CURRENT_SCENE == LOBBY_SCENE) continue;
        if (type == kNotInGame && GameGlobalData.CURRENT_SCENE == INGAME_SCENE) continue;
        POPUP_DEFINE.Add(popupID);
    }
    isPushBeforePopups = true;
}

}  // namespace frelbix
