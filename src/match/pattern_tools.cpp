/*
 * Turns the direction steps of a pattern by one side, singly or as a whole list in place.
 */
#include "match/pattern_tools.h"

#include "board/create_manager.h"
#include "board/hexa_object.h"
#include "board/object_utils.h"

namespace frelbix {

PositionType RotateClockwise(PositionType direction) {
    // Each double step directly follows its single step in the enumeration.
    const int isDouble = static_cast<int>(direction) % 2;
    const int side = SideOf(static_cast<PositionType>(static_cast<int>(direction) - isDouble));
    if (side < 0) return direction;
    // The remainder goes back on, so a double step stays double, and the modulo takes the last
    // side round to the first.
    return static_cast<PositionType>(static_cast<int>(kSideDirections[(side + 1) % kSideCount]) + isDouble);
}

std::vector<PositionType>& RotateDirections(std::vector<PositionType>& directions) {
    for (PositionType& direction : directions) direction = RotateClockwise(direction);
    return directions;
}

}  // namespace frelbix
