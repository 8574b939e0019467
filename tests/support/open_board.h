#pragma once

#include <string>

namespace frelbix {

// The drawing of a level with those settings, on a board of random blocks that is large enough never to run out of
// moves. `topRow` replaces its first five cells.
inline std::string OpenBoard(std::string settings = "", std::string topRow = "? ? ? ? ?") {
    std::string drawing = std::move(settings) + "\nboard\n" + topRow + "\n";
    for (int rows = 0; rows < 5; ++rows) drawing += "? ? ? ?\n? ? ? ? ?\n";
    return drawing;
}

}  // namespace frelbix
