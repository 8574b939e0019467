#pragma once

#include "board/data_pos.h"
#include "platform/geometry.h"

namespace frelbix {

// How far a block leans towards its neighbour, in a hint or against a fence. Zero where there is no neighbour.
inline Vec2 NudgeOffset(PositionType direction) {
    constexpr float kDistance = 0.1f;  // along each axis
    constexpr Vec2 kBySide[kSideCount] = {{0, 1}, {1, 1}, {1, -1}, {0, -1}, {-1, -1}, {-1, 1}};
    const int side = SideOf(direction);
    return side < 0 ? Vec2(0) : kDistance * kBySide[side];
}

}  // namespace frelbix
