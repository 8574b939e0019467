// Lists of blocks hold identities. One that is shared across waits, edited in place or rebound is a SharedBlockList.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/ref.h"

namespace frelbix {

class HexaObject;

using BlockList = std::vector<Ref<HexaObject>>;
using SharedBlockList = std::shared_ptr<BlockList>;

inline SharedBlockList MakeBlockList(BlockList blocks = {}) {
    return std::make_shared<BlockList>(std::move(blocks));
}

// These three serve lists of cells and tiles as well.
template <class T>
bool Contains(const std::vector<T>& list, const std::type_identity_t<T>& item) {
    return std::ranges::find(list, item) != list.end();
}

// Appends the item unless it is there, and says whether it did.
template <class T>
bool AddUnique(std::vector<T>& list, const std::type_identity_t<T>& item) {
    if (Contains(list, item)) return false;
    list.push_back(item);
    return true;
}

// Removes only the first entry of the item, and says whether there was one.
template <class T>
bool RemoveFirst(std::vector<T>& list, const std::type_identity_t<T>& item) {
    const auto found = std::ranges::find(list, item);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

}  // namespace frelbix
