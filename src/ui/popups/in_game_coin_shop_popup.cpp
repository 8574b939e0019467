/*
 * Lists the coin packs with the store's price strings and credits a pack from the callback given
 * to Purchase. The price texts and the packs share one index.
 */
#include "ui/popups/in_game_coin_shop_popup.h"

#include "engine/draw/text.h"
#include "services/in_app_manager.h"
#include "services/local_data_manager.h"
#include "services/network_manager.h"
#include "ui/popups/purchase.h"

namespace frelbix {

void InGameCoinShopPopup::ShowPopup() {
    if (!BeginShow(POPUP_COINSHOP)) return;
    for (std::size_t i = 0; i < kCoinPacks.size(); ++i) {
        coinPriceText[i]->text = InAppManager::Instance()->GetProductMoneyString(kCoinPacks[i].productId);
    }
    Open();
}

void InGameCoinShopPopup::BuyCoin(int idx) {
    // An index outside 0 to 4 throws here, before any purchase starts; a negative one becomes huge
    // in the cast. The pack is captured by value, so the callback does not depend on this local.
    // Index 2 credits 230 coins.
    const CoinPack pack = kCoinPacks.at(static_cast<std::size_t>(idx));
    Purchase(pack.productId, [pack, idx] {
        const Ref<LocalDataManager> saved = LocalDataManager::Instance();
        saved->AddCoins(pack.coins);
        NetworkManager::Instance()->BuyCoin(idx);
    });
}

}  // namespace frelbix
