#pragma once

#include <string>

namespace frelbix {

// A random identifier of the form "3f2b8c1e-5a7d-4e09-b6c4-0d1f2a3b4c5d". It ignores the game's seed, as it has to
// differ between installs.
std::string NewUuid();

}  // namespace frelbix
