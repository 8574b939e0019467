#pragma once

#include <nlohmann/json_fwd.hpp>

namespace frelbix {

// The game's state and its visible widgets, as docs/driver.md shows them.
nlohmann::ordered_json ReportState();
nlohmann::ordered_json ReportWidgets();
// As `into.update(from)`: each of `from`'s fields replaces the one of that name or comes after the others; but moved,
// since an answer's board is a few thousand values.
void MoveFields(nlohmann::ordered_json& into, nlohmann::ordered_json from);

}  // namespace frelbix
