// Which blocks each tool may be used on, and which it would take.
#pragma once

#include <vector>

#include "board/block_list.h"
#include "board/data_pos.h"
#include "level/tool.h"

namespace frelbix {

// For the three tools that are aimed: the punch gun, the net gun and the dart.
bool IsAbleToUseItem(const HexaObject& block);
// The scissors also need a paper tile under the block before they act.
bool CanUseToolOn(Tool tool, const HexaObject& block);

// The dart runs along the two slanted lines through its target.
struct DartRay {
    const char* name;  // of its part of the dart's effect
    PositionType direction;
    int fenceAxis;
};
inline constexpr DartRay kDartRays[] = {
    {"LeftTop", PositionType::LeftTop, 3},
    {"RightDown", PositionType::RightDown, 3},
    {"LeftDown", PositionType::LeftDown, 2},
    {"RightTop", PositionType::RightTop, 2},
};

std::vector<DataPos> CellsAlong(const DartRay& ray, Ref<HexaObject> target);
// The blocks on the four rays, and the target. Touches nothing.
BlockList GetDartBlocks(Ref<HexaObject> target);

}  // namespace frelbix
