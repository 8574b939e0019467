// The store that sells consumable products for real money.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace frelbix {

struct Product {
    std::string id;
    std::string priceText;
    double price = 0;
    std::string currencyCode;
};

struct PurchaseEvent {
    Product purchasedProduct;
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason { PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable, UserCancelled };

// A purchase that is left pending is not consumed: the store offers it again.
enum class PurchaseProcessingResult { Complete, Pending };

// Every call comes in a later frame than the request that caused it.
class StoreListener {
public:
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEvent& purchase) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
    virtual void OnDeferred(const Product& product) = 0;
    virtual void OnTransactionsRestored(bool succeeded) = 0;

protected:
    ~StoreListener() = default;
};

class Store {
public:
    virtual ~Store() = default;

    // The listener must live for as long as frames run.
    virtual void Initialize(const std::string& publicKey, const std::vector<std::string>& consumableIds,
                            StoreListener& listener) = 0;
    virtual const Product* FindProduct(std::string_view id) const = 0;
    virtual void StartPurchase(const Product& product) = 0;
};

}  // namespace frelbix
