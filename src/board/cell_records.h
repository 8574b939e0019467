// The plain records that a level is made of. The two cell records travel as Base64 of fixed little-endian layouts,
// which stored levels depend on.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "board/data_pos.h"
#include "board/tile_object_define.h"
#include "core/collect_object.h"
#include "core/hexa_object_define.h"

namespace frelbix {

// A fresh record is all zero bytes, which is no sensible cell: start from Plain(). Every number is stored in 16 bits,
// and a kind that was read may be one that the game does not know.
struct BlockDataObject {
    BlockType blockType{};
    ColorType colorType{};
    ObstacleType obstacleType{};
    ObstacleLayerType obstacleLayerType{};
    int positionX = 0;
    int positionY = 0;
    bool isObstacle = false;
    // Stored, but the game derives all three from the kinds.
    bool isSwappable = false;
    bool isShufflable = false;
    bool isDroppable = false;
    int modeIndex = 0;

    static BlockDataObject Plain(DataPos cell, ColorType color);

    static std::string Serialize(const BlockDataObject& data);
    // Throws ParseError.
    static BlockDataObject DeSerialize(std::string_view base64DataString);

    DataPos Cell() const { return {positionX, positionY}; }
    bool operator==(const BlockDataObject&) const = default;
};

struct TileDataObject {
    TileType tileType{};
    TopLayerType topLayerType{};
    int positionX = 0;
    int positionY = 0;
    int tileIndex = 0;  // a warp's pair, or a step's number along the pogo path
    bool isDropStartPoint = false;

    static TileDataObject Plain(DataPos cell);

    static std::string Serialize(const TileDataObject& data);
    // Throws ParseError.
    static TileDataObject DeSerialize(std::string_view base64DataString);

    DataPos Cell() const { return {positionX, positionY}; }
    bool operator==(const TileDataObject&) const = default;
};

// A weighted drop as the editors hold it.
struct DropObjectItem {
    ObjectType dropObjectType;
    std::int16_t dropRate = 0;

    bool operator==(const DropObjectItem&) const = default;
};

// One kind that a drop point can give.
struct DropObjectType {
    BlockType blockType = BlockType::Blank;
    ColorType colorType = ColorType::None;
    ObstacleType obstacleType = ObstacleType::None;
    int modeIndex = 0;

    bool operator==(const DropObjectType&) const = default;
};

// A weighted drop as the game holds it.
struct DropRateObject {
    DropObjectType dropObjectType;
    std::int16_t dropRate = 0;

    bool operator==(const DropRateObject&) const = default;
};

// One outcome of a random box.
struct RandomObject {
    BlockType blockType = BlockType::Blank;
    ObstacleType obstacleType = ObstacleType::None;
    ObstacleLayerType obstacleLayrtType = ObstacleLayerType::None;
    int modeIndex = 0;

    bool operator==(const RandomObject&) const = default;
};

}  // namespace frelbix
