// For walking a pattern of cells over the real board, in each of its six turns.
#pragma once

#include <optional>
#include <vector>

#include "board/block_list.h"
#include "board/data_pos.h"
#include "core/hexa_object_define.h"

namespace frelbix {

// Turns a single or double step by one side. The bent reaches come back unchanged.
PositionType RotateClockwise(PositionType direction);
std::vector<PositionType>& RotateDirections(std::vector<PositionType>& directions);

}  // namespace frelbix
