// The game's side of the store. It credits nothing itself: whoever asks for a purchase does so in the success callback.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/singleton.h"
#include "platform/store.h"

namespace frelbix {

class InAppManager : public Singleton<InAppManager>, public StoreListener {
public:
    using PurchasedCallback = std::function<void(const PurchaseEvent&)>;
    using FailedCallback = std::function<void(const Product&, PurchaseFailureReason)>;

    bool IsReady = false;

    // Registers the products with the store. It may be called again while the store is not ready.
    void IniyIAP();

    // Before the store is ready, and for an unknown id, these give null, "none", 0 and the empty text.
    const Product* GetProduct(std::string_view id) const;
    std::string GetProductMoneyString(std::string_view id) const;

    // Always ends in one of the two callbacks, in a later frame. While one purchase is open, a second one fails.
    void PurchaseItem(std::string_view id, PurchasedCallback purchased, FailedCallback failed);
    bool IsPurchasing() const { return open.has_value(); }

    void OnInitialized() override;
    void OnInitializeFailed(InitializationFailureReason reason) override;
    PurchaseProcessingResult ProcessPurchase(const PurchaseEvent& purchase) override;
    void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override;
    void OnDeferred(const Product& product) override;
    void OnTransactionsRestored(bool succeeded) override;

private:
    struct OpenPurchase {
        std::string productId;
        PurchasedCallback purchased;
        FailedCallback failed;
    };

    void OnCreate() override;
    std::optional<OpenPurchase> TakeOpenPurchase(std::string_view productId);

    std::optional<OpenPurchase> open;
};

}  // namespace frelbix
