#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>

namespace frelbix {

// The game-init document for a folder of drawings, "01.level" onwards, and of the tutorials beside them. Throws, naming
// the file at fault.
nlohmann::ordered_json PackLevels(const std::filesystem::path& folder);

}  // namespace frelbix
