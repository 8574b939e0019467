// The palette editor names everything that it can place by one number, which encodes the kind: the hundreds pick a
// family, and the rest a colour or a strength. These are the records that each number stands for.
#pragma once

#include <optional>
#include <string>

#include "board/cell_records.h"

namespace frelbix::PaletteId {

inline constexpr int kNothing = -10;
inline constexpr int kErase = -1;
inline constexpr int kRemoveBlock = -200;

// Blocks are rows of eight colours from 0, a row to a type; tiles and warp ends are their own stored values.
inline constexpr int kColorsPerType = 8;
inline constexpr int kWildBlock = 56;
inline constexpr int kBlankTile = static_cast<int>(TileType::Blank);
inline constexpr int kLastTile = static_cast<int>(TileType::TILE_MAX) - 1;
inline constexpr int kWarpStart = static_cast<int>(TopLayerType::Warp_Start);
inline constexpr int kWarpEnd = static_cast<int>(TopLayerType::Warp_End);

// The first of each family.
inline constexpr int kPocketBall = 300;
inline constexpr int kJack = 400;
inline constexpr int kTop = 500;
inline constexpr int kLego = 600;
inline constexpr int kRope = 700;
inline constexpr int kSlime = 800;
inline constexpr int kSlimeBear = 900;

constexpr bool IsTile(int id) {
    return id >= kBlankTile && id <= kLastTile;
}

constexpr bool IsWarp(int id) {
    return id == kWarpStart || id == kWarpEnd;
}

// Each gives none for an id that stands for no such thing. A pocket ball has no number yet.
std::optional<BlockDataObject> BoardBlock(int id, DataPos cell);
std::optional<BlockDataObject> ExtraBlock(int id, int column, int row);
std::optional<ObstacleLayerType> Layer(int id);
std::optional<ObjectType> DropKind(int id);
std::optional<ObjectType> GoalKind(int id);

// Equal, but for the colour of a wild block or a jack-in-the-box: it means nothing, and the editors write it
// differently.
bool IsSameKind(const ObjectType& one, const ObjectType& other);

// What a designer calls the item.
std::string Name(int id);

}  // namespace frelbix::PaletteId
