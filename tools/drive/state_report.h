#pragma once

#include <nlohmann/json_fwd.hpp>

namespace frelbix {

// The game's state and its visible widgets, as docs/driver.md shows them.
nlohmann::ordered_json ReportState();
nlohmann::ordered_json ReportWidgets();

}  // namespace frelbix
