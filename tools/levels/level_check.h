// Finds what would make a level unplayable or unwinnable, without playing it.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace frelbix {

// A line for each fault in the levels and tutorials of a game-init document, such as "level 7: ball 2 is there 3
// times".
std::vector<std::string> CheckLevels(const nlohmann::ordered_json& document);

}  // namespace frelbix
