/*
 * Runs two routing tables in each frame step, first to open a waiting popup and then to close one
 * on Escape. The tables differ on purpose of use, so a new popup has to be entered in each one it
 * needs.
 */
#include "ui/ingame/popup_dispatch.h"

#include "engine/input.h"
#include "services/network_manager.h"
#include "ui/popup/popup_routes.h"
#include "ui/popups/comtinue_popup.h"
#include "ui/popups/in_game_coin_shop_popup.h"
#include "ui/popups/item_shop_popup.h"
#include "ui/popups/level_clear_popup.h"
#include "ui/popups/level_fail_popup.h"
#include "ui/popups/review_popup.h"

namespace frelbix {
namespace {

// The fail popup is not in this table, so this step does not open it, though Escape closes it.
constexpr PopupRoute kOpenedFromStack[] = {
    RouteTo<ItemShopPopup>(POPUP_INGAMEITEMSHOP), RouteTo<LevelClearPopup>(POPUP_LEVELCLEAR),
    RouteTo<ComtinuePopup>(POPUP_CONTINUE),       RouteTo<InGameCoinShopPopup>(POPUP_COINSHOP),
    RouteTo<ReviewPopup>(POPUP_REVIEW),
};

// Not the continue popup: a stray key must not give the level up.
constexpr PopupRoute kClosedByEscape[] = {
    RouteTo<ItemShopPopup>(POPUP_INGAMEITEMSHOP), RouteTo<LevelFailPopup>(POPUP_LEVELFAIL),
    RouteTo<LevelClearPopup>(POPUP_LEVELCLEAR),   RouteTo<InGameCoinShopPopup>(POPUP_COINSHOP),
    RouteTo<ReviewPopup>(POPUP_REVIEW),
};

}  // namespace

void DispatchGamePopups() {
    OpenWaitingPopup(kOpenedFromStack);
    // Escape is ignored while a network exchange is running.
    if (Input::Pressed(Key::Escape) && !NetworkManager::Instance()->isNetWorking) ClosePopupOnScreen(kClosedByEscape);
}

}  // namespace frelbix
