#pragma once

#include <string>
#include <string_view>

#include "core/text_parse.h"

namespace frelbix {

// A level drawing whose board is one column that never refills: "R R G" stands on (0, 0), (0, 2) and (0, 4).
inline std::string ColumnLevel(std::string_view entries, std::string_view settings = "") {
    std::string drawing = std::string(settings) + "\nno-drop-points\nboard\n";
    for (const std::string_view entry : SplitNonEmpty(entries, ' ')) drawing += std::string(entry) + "\n.\n";
    return drawing;
}

}  // namespace frelbix
