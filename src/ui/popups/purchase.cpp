/*
 * Starts a store purchase with the loading cover up, and takes the cover down in either callback,
 * after the grant on success.
 */
#include "ui/popups/purchase.h"

#include "core/game_utils.h"
#include "services/in_app_manager.h"

namespace frelbix {

void Purchase(std::string_view productId, Callback grant) {
    const Ref<InAppManager> store = InAppManager::Instance();
    if (store->IsPurchasing()) return;
    // The callback owns the grant, so it does not depend on the caller's copy.
    const auto onPurchased = [grant = std::move(grant)](const PurchaseEvent&) {
        grant();
        GameUtils::ShowLoading(false);
    };
    store->PurchaseItem(productId, onPurchased,
                        [](const Product&, PurchaseFailureReason) { GameUtils::ShowLoading(false); });
    GameUtils::ShowLoading(true);
}

}  // namespace frelbix
