// What the floor of a cell can be. Levels store these as numbers, so the values never change.
#pragma once

#include "core/hexa_object_define.h"

namespace frelbix {

// clang-format off
struct TileObjectDefine {
    enum class TileType {
        Blank = 100,
        Tile_Normal,
        Pogo_Tile_Start, Pogo_Tile, Pogo_Tile_End,
        Sand_Tile_Lv1, Sand_Tile_Lv2, Sand_Tile_Lv3, Sand_Tile_Lv4,
        Pogo_Tile_Sand_level1, Pogo_Tile_Sand_level2,
        Sand_Tile_RED_Lv1, Sand_Tile_ORANGE_Lv1, Sand_Tile_YELLOW_Lv1, Sand_Tile_GREEN_Lv1,
        Sand_Tile_BLUE_Lv1, Sand_Tile_PURPLE_Lv1, Sand_Tile_PINK_Lv1,
        Pogo_Tile_Sand_RED_Lv1, Pogo_Tile_Sand_ORANGE_Lv1, Pogo_Tile_Sand_YELLOW_Lv1, Pogo_Tile_Sand_GREEN_Lv1,
        Pogo_Tile_Sand_BLUE_Lv1, Pogo_Tile_Sand_PURPLE_Lv1, Pogo_Tile_Sand_PINK_Lv1,
        TILE_MAX,
    };

    enum class TopLayerType { None = 200, Drop_Point, Warp_Start, Warp_End, Wall };
};
// clang-format on

using TileType = TileObjectDefine::TileType;
using TopLayerType = TileObjectDefine::TopLayerType;

// Plain sand, on the pogo path or off it. Flags and effects also call sand "paper".
constexpr bool IsSandTile(TileType type) {
    return type >= TileType::Sand_Tile_Lv1 && type <= TileType::Pogo_Tile_Sand_level2;
}

constexpr bool IsColorTile(TileType type) {
    return type >= TileType::Sand_Tile_RED_Lv1 && type <= TileType::Pogo_Tile_Sand_PINK_Lv1;
}

// Anything that is still to be cleared.
constexpr bool IsCoveredTile(TileType type) {
    return IsSandTile(type) || IsColorTile(type);
}

// A step of the pogo path, covered or not; its start and end are not.
constexpr bool IsPogoPathTile(TileType type) {
    return type == TileType::Pogo_Tile || type == TileType::Pogo_Tile_Sand_level1 ||
           type == TileType::Pogo_Tile_Sand_level2 ||
           (type >= TileType::Pogo_Tile_Sand_RED_Lv1 && type <= TileType::Pogo_Tile_Sand_PINK_Lv1);
}

// 0 for anything but plain sand.
constexpr int SandLayers(TileType type) {
    if (!IsSandTile(type)) return 0;
    const TileType thinnest = IsPogoPathTile(type) ? TileType::Pogo_Tile_Sand_level1 : TileType::Sand_Tile_Lv1;
    return static_cast<int>(type) - static_cast<int>(thinnest) + 1;
}

// None for anything but a colour tile.
constexpr ColorType TileColor(TileType type) {
    if (!IsColorTile(type)) return ColorType::None;
    const TileType red = IsPogoPathTile(type) ? TileType::Pogo_Tile_Sand_RED_Lv1 : TileType::Sand_Tile_RED_Lv1;
    return kRealColors[static_cast<int>(type) - static_cast<int>(red)];
}

}  // namespace frelbix
