// A store that charges nothing. A purchase is a sheet that the player confirms or cancels.
#pragma once

#include <set>

#include "platform/store.h"

namespace frelbix {

struct Platform;

class StandInStore final : public Store {
public:
    explicit StandInStore(Platform& platform) : platform(platform) {}

    void Initialize(const std::string& publicKey, const std::vector<std::string>& consumableIds,
                    StoreListener& newListener) override;
    const Product* FindProduct(std::string_view id) const override;
    void StartPurchase(const Product& product) override;

private:
    void Deliver(const Product& product, bool bought);

    Platform& platform;
    StoreListener* listener = nullptr;
    std::vector<Product> products;
    // Bought but not consumed. Asking for one of these again delivers it without a second sheet.
    std::set<std::string> pendingIds;
};

}  // namespace frelbix
