/*
 * Sells from a fixed price list: Initialize keeps the products that are both listed and asked for,
 * StartPurchase queues a sheet or a repeat delivery, and both ways end in Deliver, which tells the
 * listener. Initialize must come first, as it sets that listener.
 */
#include "platform/standin/standin_store.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/platform.h"
#include "platform/system_sheets.h"

namespace frelbix {
namespace {

constexpr std::pair<std::string_view, double> kDollarPrices[] = {
    {"frx_coin_60", 0.99},  {"frx_coin_110", 1.99},   {"frx_coin_230", 3.99},
    {"frx_coin_500", 7.99}, {"frx_coin_1100", 15.99}, {"frx_starter_pack", 1.99},
};

}  // namespace

void StandInStore::Initialize(const std::string&, const std::vector<std::string>& consumableIds,
                              StoreListener& newListener) {
    listener = &newListener;
    products.clear();
    for (const auto& [id, price] : kDollarPrices) {
        if (std::ranges::count(consumableIds, id) == 0) continue;
        products.push_back({std::string(id), fmt::format("${:.2f}", price), price, "USD"});
    }
    // Posted rather than called, to keep the promise of StoreListener that an answer comes in a
    // later frame.
    platform.callbacks.Post([this] {
        if (products.empty()) {
            listener->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
        } else {
            listener->OnInitialized();
        }
    });
}

const Product* StandInStore::FindProduct(std::string_view id) const {
    const auto found = std::ranges::find(products, id, &Product::id);
    return found == products.end() ? nullptr : &*found;
}

void StandInStore::StartPurchase(const Product& product) {
    // bind_front copies the product, so the sheet stays valid even if Initialize clears the list
    // meanwhile.
    const auto deliver = std::bind_front(&StandInStore::Deliver, this, product);
    // Erasing doubles as the test for a repeat; Deliver puts the id back if the listener answers
    // Pending again.
    if (pendingIds.erase(product.id) > 0) {
        platform.callbacks.Post([deliver] { deliver(true); });
    } else {
        platform.systemSheets->waiting.push_back({SystemSheet::Kind::Purchase, product, deliver});
    }
}

void StandInStore::Deliver(const Product& product, bool bought) {
    if (!bought) {
        listener->OnPurchaseFailed(product, PurchaseFailureReason::UserCancelled);
    } else if (listener->ProcessPurchase({product}) == PurchaseProcessingResult::Pending) {
        pendingIds.insert(product.id);
    }
}

}  // namespace frelbix
