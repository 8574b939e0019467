// Levels as people write them: a picture of the board and a few settings. assets/levels/README.md has the format.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "core/text_parse.h"

namespace frelbix {

// The level's row, as the game-init document holds it. Throws ParseError, which names the line at fault.
nlohmann::ordered_json ParseLevelDrawing(std::string_view drawing);

// A drawing that parses back to every field of the row, exactly.
std::string DrawLevel(const nlohmann::ordered_json& row);

}  // namespace frelbix
