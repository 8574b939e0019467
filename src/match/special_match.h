#pragma once

#include <vector>

#include "board/block_list.h"
#include "core/hexa_object_define.h"

namespace frelbix {

// One special block to create once its shape has been cleared.
struct Data_SpecialMatch {
    int posX = 0;
    int posY = 0;
    BlockType specialMatchType = BlockType::Fly;
    ColorType specialMatchColorType = ColorType::Random;
    BlockList sourceBlocks;  // the shape, beginning with the block on (posX, posY)
};

using SpecialMatchList = std::vector<Data_SpecialMatch>;

}  // namespace frelbix
