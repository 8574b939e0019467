#pragma once

#include <string_view>

#include "engine/guard.h"

namespace frelbix {

// Buys a store product behind the scene's loading cover, and ignores the call while another purchase runs. `grant` is
// called on success, even if the popup that asked is gone by then.
void Purchase(std::string_view productId, Callback grant);

}  // namespace frelbix
