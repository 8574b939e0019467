/*
 * Carries purchases between the game and the platform's store, with at most one open at a time.
 * PurchaseItem records the product's id and both callbacks, then hands the product to the store,
 * which answers through ProcessPurchase or OnPurchaseFailed. Both take the record out before they
 * run a callback, so that a callback may start the next purchase. Products can be looked up only
 * while IsReady is set.
 */
#include "services/in_app_manager.h"

#include "platform/log.h"
#include "platform/platform.h"

namespace frelbix {
namespace {

std::string_view NameOf(PurchaseFailureReason reason) {
    // The reason's number picks the name, so the table has to follow the order of
    // PurchaseFailureReason, and a reason added there needs a name here.
    constexpr std::string_view kNames[] = {"PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable",
                                           "UserCancelled"};
    return kNames[static_cast<int>(reason)];
}

void Fail(const InAppManager::FailedCallback& failed, const Product& product, PurchaseFailureReason reason) {
    Log::Info("Purchase failed: {}", product.id);
    Log::Info("{}", NameOf(reason));
    // The callback is empty when the store reports a failure that matches no open purchase; then
    // the log is all there is.
    if (failed) failed(product, reason);
}

}  // namespace

void InAppManager::OnCreate() {
    IniyIAP();
}

void InAppManager::IniyIAP() {
    ThePlatform().store->Initialize(
        ThePlatform().settings.Text("store.public_key"),
        {"frx_coin_60", "frx_coin_110", "frx_coin_230", "frx_coin_500", "frx_coin_1100", "frx_starter_pack"}, *this);
}

void InAppManager::OnInitialized() {
    IsReady = true;
}

void InAppManager::OnInitializeFailed(InitializationFailureReason reason) {
    IsReady = false;
    Log::Info("Billing failed to initialize!");
    switch (reason) {
        using enum InitializationFailureReason;
        case PurchasingUnavailable: return Log::Info("Billing disabled!");
        case NoProductsAvailable: return Log::Info("No products available for purchase!");
        case AppNotKnown: return Log::Error("Is your App correctly uploaded on the relevant publisher console?");
    }
}

const Product* InAppManager::GetProduct(std::string_view id) const {
    return IsReady ? ThePlatform().store->FindProduct(id) : nullptr;
}

std::string InAppManager::GetProductMoneyString(std::string_view id) const {
    const Product* product = GetProduct(id);
    return product ? product->priceText : "none";
}

void InAppManager::PurchaseItem(std::string_view id, PurchasedCallback purchased, FailedCallback failed) {
    const Product* product = GetProduct(id);
    if (product && !open) {
        // Recorded before the store is asked, so that an answer given from inside StartPurchase
        // would still find its callbacks.
        open = OpenPurchase{product->id, std::move(purchased), std::move(failed)};
        ThePlatform().store->StartPurchase(*product);
        return;
    }
    // Callers put up the loading cover after asking and take it down in the callback, so a refusal has to wait too.
    using enum PurchaseFailureReason;
    // Readiness is tested first because GetProduct also gives null while the store is not ready,
    // which would otherwise pass for an unknown product.
    const PurchaseFailureReason reason = !IsReady  ? PurchasingUnavailable
                                         : product ? ExistingPurchasePending
                                                   : ProductUnavailable;
    // The text behind `id` may be gone when the posted call runs, so the call owns a copy of it,
    // in a Product made from the id alone.
    ThePlatform().callbacks.Post(std::bind_front(Fail, std::move(failed), Product{std::string(id)}, reason));
}

std::optional<InAppManager::OpenPurchase> InAppManager::TakeOpenPurchase(std::string_view productId) {
    // An answer for another product leaves the record in place: with frx_coin_60 open, one for
    // frx_coin_110 gets nullopt and frx_coin_60 goes on waiting.
    return open && open->productId == productId ? std::exchange(open, std::nullopt) : std::nullopt;
}

PurchaseProcessingResult InAppManager::ProcessPurchase(const PurchaseEvent& purchase) {
    const std::optional<OpenPurchase> claim = TakeOpenPurchase(purchase.purchasedProduct.id);
    // Nobody would credit it, so the store has to keep it.
    if (!claim || !claim->purchased) return PurchaseProcessingResult::Pending;
    // The callback credits the player before the store hears Complete. In the other order, a game
    // that stopped in between would lose a paid purchase.
    claim->purchased(purchase);
    return PurchaseProcessingResult::Complete;
}

void InAppManager::OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) {
    const std::optional<OpenPurchase> claim = TakeOpenPurchase(product.id);
    Fail(claim ? claim->failed : nullptr, product, reason);
}

// A deferred purchase is still undecided, so `open` keeps its callbacks for the answer to come,
// and other purchases are refused meanwhile.
void InAppManager::OnDeferred(const Product& product) {
    Log::Info("Purchase deferred: {}", product.id);
}

void InAppManager::OnTransactionsRestored(bool) {
    Log::Info("Transactions restored.");
}

}  // namespace frelbix
