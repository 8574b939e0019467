// The rule for a refill that never lets the board rest.
#include "level/endless_refill.h"
#include "levels/checked_level.h"

namespace frelbix {

void CheckRefill(CheckedLevel& level) {
    for (const std::string& finding : FindEndlessRefill(level)) level.Refuse("{}", finding);
}

}  // namespace frelbix
