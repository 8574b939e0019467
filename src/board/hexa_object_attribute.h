#pragma once

#include "board/data_pos.h"
#include "core/hexa_object_define.h"
#include "engine/component.h"

namespace frelbix {

// What a block is, where it is filed, and what may be done with it.
class HexaObjectAttribute : public Component {
public:
    BlockType blockType = BlockType::Blank;
    ColorType colorType = ColorType::None;
    ObstacleType obstacleType = ObstacleType::None;
    ObstacleLayerType obstacleLayerType = ObstacleLayerType::None;
    int x = 0;
    int y = 0;
    int modeIndex = 0;  // an obstacle's counter or state

    bool isSpecialBlock = false;
    bool isRemoveAble = false;
    bool isSwapAble = false;
    bool isShuffleAble = false;
    bool isDropAble = false;
    bool isObstacle = false;
    bool isAround = false;      // cleared by a match, so that the obstacles around it are hit too
    bool isPoint = false;       // a line was found at this block
    bool isChangePogo = false;  // the pogo stick takes the cell when this block goes

    DataPos Cell() const { return {x, y}; }
    void SetCell(DataPos cell) {
        x = cell.x;
        y = cell.y;
    }
};

}  // namespace frelbix
