#include "platform/desktop/wide_lanes.h"

#include <atomic>

namespace frelbix {
namespace {

#ifdef __SSE2__
constexpr bool kHasWideLanes = true;
#else
constexpr bool kHasWideLanes = false;
#endif

// Read on the raster and band threads too.
std::atomic<bool> wideLanes{kHasWideLanes};

}  // namespace

bool UsesWideLanes() {
    return kHasWideLanes && wideLanes.load(std::memory_order_relaxed);
}

void UseWideLanes(bool on) {
    wideLanes.store(on, std::memory_order_relaxed);
}

}  // namespace frelbix
