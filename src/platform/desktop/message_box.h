// A program started from the desktop's menu has no terminal that anyone reads, so what stops it is said in a box too.
#pragma once

#include <string>

namespace frelbix {

// Shows the line until it is closed. Without a display it does nothing.
void ShowStartFault(const std::string& line);

}  // namespace frelbix
