// Lists of the objects of a kind that exist, kept by the objects themselves, for searches that look only at those few
// rather than walk the scene.
#pragma once

#include <vector>

namespace frelbix {

// Every T that exists, in no order. A T adds itself as it is made and takes itself out as it goes.
template <class T>
std::vector<const T*>& Existing() {
    // Never destroyed, so that one which outlives the static objects still finds it.
    static auto* const all = new std::vector<const T*>;
    return *all;
}

}  // namespace frelbix
