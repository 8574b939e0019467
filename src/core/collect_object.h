#pragma once

#include <cstdint>

#include "core/hexa_object_define.h"

namespace frelbix {

// A kind of thing on the board: what a goal collects, and what an editor's drop item gives.
struct ObjectType {
    BlockType blockType = BlockType::Blank;
    ColorType colorType = ColorType::None;
    ObstacleType obstacleType = ObstacleType::None;

    bool operator==(const ObjectType&) const = default;
};

// One goal of a level.
struct CollectObject {
    ObjectType collectObjectType;
    std::int16_t collectCount = 0;

    bool operator==(const CollectObject&) const = default;
};

}  // namespace frelbix
