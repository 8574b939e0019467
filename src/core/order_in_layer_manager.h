#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/event_signal.h"

namespace frelbix {

struct OrderKVP {
    std::string key;
    int order = 0;
};

// Sorting orders by name, for views that want to follow a shared table.
class OrderInLayerManager : public Singleton<OrderInLayerManager> {
public:
    std::vector<OrderKVP> listOrders;

    // -1 for a key that is not listed.
    int GetOrderInLayer(std::string_view key) const {
        const auto entry = std::ranges::find(listOrders, key, &OrderKVP::key);
        return entry == listOrders.end() ? -1 : entry->order;
    }

    Subscription SubscribeOrderChanged(std::function<void(const OrderKVP&)> handler) {
        return orderChanged.Subscribe(std::move(handler));
    }
    void UpdateLayer(const OrderKVP& changed) const { orderChanged.Emit(changed); }

private:
    Signal<const OrderKVP&> orderChanged;
};

}  // namespace frelbix
