// The 120 items of the level editor's palette. An item's id is its place in the palette, and the model names
// everything by it. There are four ranges, one for each layer of a cell: tiles, blocks, overlays and top layers.
#pragma once

#include <string>

#include "board/cell_records.h"

namespace frelbix::Item {

inline constexpr int kNone = -1;
// Something that a stored level holds and the palette lacks, such as a bomb or deep sand.
inline constexpr int kForeign = -2;

// A coloured group starts with the random colour, except for the tiles, which start with red.
inline constexpr int kColors = 8;

inline constexpr int kPlainTile = 0;
inline constexpr int kSand = 1;
inline constexpr int kColorTile = 3;
inline constexpr int kPogoStart = 10;
inline constexpr int kPogoEnd = 11;
inline constexpr int kPath = 12;
inline constexpr int kPathSand = 13;
inline constexpr int kPathColorTile = 15;

inline constexpr int kBlock = 22;
inline constexpr int kBoomerang = kBlock + kColors;
inline constexpr int kTurtle = kBoomerang + kColors;
inline constexpr int kRocket = kTurtle + kColors;
inline constexpr int kTnt = kRocket + 3 * kColors;
inline constexpr int kWild = kTnt + kColors;
inline constexpr int kJack = kWild + 1;
inline constexpr int kBall = kJack + kColors;
inline constexpr int kLego = kBall + kColors;
inline constexpr int kTopSpin = kLego + 5;
inline constexpr int kCushion = kTopSpin + 2;
inline constexpr int kRandomBox = kCushion + 1;
inline constexpr int kHoney = kRandomBox + kColors;

inline constexpr int kSlime = kHoney + 1;
inline constexpr int kRope = kSlime + 5;

inline constexpr int kWarp = kRope + 2;
inline constexpr int kCount = kWarp + 1;

// From `first` up to, but without, `end`.
struct Range {
    int first = 0;
    int end = 0;

    constexpr bool Has(int item) const { return item >= first && item < end; }
};

inline constexpr Range kTiles{kPlainTile, kBlock};
inline constexpr Range kBlocks{kBlock, kSlime};
inline constexpr Range kOverlays{kSlime, kWarp};
inline constexpr Range kPogoEnds{kPogoStart, kPath};
inline constexpr Range kPathTiles{kPath, kBlock};
inline constexpr Range kBalls{kBall, kLego};
inline constexpr Range kRandomBoxes{kRandomBox, kHoney};

std::string Name(int item);

// From items to what a level stores.
TileType TileTypeOf(int tile);
// At (0, 0), without a layer, and for a pocket ball without its number.
BlockDataObject RecordOf(int block);
ObstacleLayerType LayerOf(int overlay);
// These two give a blank ObjectType for an item that cannot be dropped, or collected.
ObjectType DropObjectTranslation(int item);
ObjectType CollectObjectTranslation(int item);

// And back; kForeign where there is no such item.
int OfTile(TileType type);
int OfBlock(const BlockDataObject& record);
// kNone without a layer.
int OfLayer(ObstacleLayerType layer);
int OfDrop(const ObjectType& kind);
int OfGoal(const ObjectType& kind);

}  // namespace frelbix::Item
