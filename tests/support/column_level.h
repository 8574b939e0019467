#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "core/text_parse.h"

namespace frelbix {

// A level drawing whose board is one column that never refills: "R R G" stands on (0, 0), (0, 2) and (0, 4).
inline std::string ColumnLevel(std::string_view entries, std::string_view settings = "") {
    return fmt::format("{}\nno-drop-points\nboard\n{}", settings, fmt::join(SplitNonEmpty(entries, ' '), "\n.\n"));
}

}  // namespace frelbix
