#include "ui/ingame/popup_dispatch.h"

#include "engine/input.h"
#include "services/network_manager.h"
#include "ui/popups/comtinue_popup.h"
#include "ui/popups/in_game_coin_shop_popup.h"
#include "ui/popups/item_shop_popup.h"
#include "ui/popups/level_clear_popup.h"
#include "ui/popups/level_fail_popup.h"
#include "ui/popups/review_popup.h"

namespace frelbix {
namespace {

void Open(int id) {
    switch (id) {
        case POPUP_INGAMEITEMSHOP: return ItemShopPopup::Instance()->ShowPopup();
        case POPUP_LEVELCLEAR: return LevelClearPopup::Instance()->ShowPopup();
        case POPUP_CONTINUE: return ComtinuePopup::Instance()->ShowPopup();
        case POPUP_COINSHOP: return InGameCoinShopPopup::Instance()->ShowPopup();
        case POPUP_REVIEW: return ReviewPopup::Instance()->ShowPopup();
    }
}

// Not the continue popup: a stray key must not give the level up.
void Close(int id) {
    switch (id) {
        case POPUP_INGAMEITEMSHOP: return ItemShopPopup::Instance()->Close();
        case POPUP_LEVELFAIL: return LevelFailPopup::Instance()->Close();
        case POPUP_LEVELCLEAR: return LevelClearPopup::Instance()->Close();
        case POPUP_COINSHOP: return InGameCoinShopPopup::Instance()->Close();
        case POPUP_REVIEW: return ReviewPopup::Instance()->Close();
    }
}

}  // namespace

void DispatchGamePopups() {
    if (!POPUP_DEFINE.IsDisplayed()) Open(POPUP_DEFINE.GetNextPopup());
    if (Input::Pressed(Key::Escape) && !NetworkManager::Instance()->isNetWorking)
        Close(POPUP_DEFINE.GetNowPopupState());
}

}  // namespace frelbix
