// Tutorials as people write them, one step a line. assets/levels/README.md has the format.
#pragma once

#include <string_view>
#include <vector>

#include "services/records/tutorial_records.h"

namespace frelbix {

// The rows of that level's tutorial, in order. Throws ParseError, which names the line at fault.
std::vector<TutorialInfo_Json> ParseTutorialScript(std::string_view script, int level);

}  // namespace frelbix
