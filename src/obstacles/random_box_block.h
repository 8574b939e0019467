// The random box plays as a block of its colour; the board reveals what it held once it is cleared.
#pragma once

#include "core/hexa_object_define.h"
#include "obstacles/obstacle_block.h"

namespace frelbix {

class RandomBox_Block : public ObstacleBlock {
public:
    // None and Random change nothing.
    void SetColor(ColorType colorType);
};

}  // namespace frelbix
