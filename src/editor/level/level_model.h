// A level as the level editor holds it: plain data in terms of palette items, shared with nothing in the game.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "editor/common/cell_index.h"
#include "editor/common/level_numbers.h"
#include "editor/level/numbering.h"
#include "editor/level/palette_items.h"

namespace frelbix {

// A place for a block, on the board or in a row queued above it.
struct BlockSlot {
    int blockType = Item::kNone;
    // The record that the block was read from. It is written back as it came until the block is replaced, since it
    // may say more than an item can.
    std::optional<BlockDataObject> storedBlock;

    bool HasBlock() const { return blockType != Item::kNone; }
};

using ExtraLine = BlockSlot;

struct MapBoard : BlockSlot {
    int tileType = Item::kNone;
    int obstacleType = Item::kNone;  // the overlay
    int topLayerType = Item::kNone;
    // What a foreign tile or overlay is.
    TileType storedTile{};
    ObstacleLayerType storedLayer = ObstacleLayerType::None;

    bool HasTile() const { return tileType != Item::kNone; }
    bool HasOverlay() const { return obstacleType != Item::kNone; }
    bool HasTopLayer() const { return topLayerType != Item::kNone; }
};

// A drop entry with its rate in percent, or a goal with its count.
struct CountedItem {
    int item = Item::kNone;
    ObjectType kind;  // what is stored, also when the item is foreign
    int number = 0;
};

struct LineDrop {
    std::vector<CountedItem> blocks;
    std::vector<int> canDropPoint;  // cell indexes

    void SpreadRatesEvenly();
    // The other entries share what is left of 100.
    void SetRate(std::size_t entry, int rate);
};

struct FRXLevel {
    int mode = 0;  // a GameMode
    bool dropAtStart = false;
    std::array<LineDrop, kVisualColumns> line;
    std::array<int, 3> scoreGoal{};
    int leftMove = 0;
    std::vector<CountedItem> goalObject;
    std::array<MapBoard, kEditorCellCount> mapBoard;
    // Row by row from the board upwards. Their indexes go on from those of the board's cells.
    std::vector<ExtraLine> extraLine;
    Numbering poketBall, pathFind, warpHole;
    std::vector<FRXLevel> subLevel;  // of the orders 2, 3 and so on

    LineDrop& LineOf(int cell) { return line[CellAtIndex(cell).VisualColumn()]; }
    bool IsDropPoint(int cell) const;
    int TileCount() const;
    int ExtraRowCount() const { return static_cast<int>(extraLine.size()) / kVisualColumns; }

    // Leaves the scores, moves, mode, goals and drop entries.
    void ClearBoard();
};

// The levels of the editor, level n at n - 1, each made when it is first used: an endpoint lists up to 9,990 of them,
// and since a level holds every cell, making them all in one frame took a tenth of a second and 52 MB.
class LevelList {
public:
    std::size_t size() const { return levels.size(); }
    bool empty() const { return levels.empty(); }
    void emplace_back() { levels.emplace_back(); }

    FRXLevel& operator[](std::size_t index) {
        std::unique_ptr<FRXLevel>& level = levels[index];
        if (!level) level = std::make_unique<FRXLevel>();
        return *level;
    }

private:
    std::vector<std::unique_ptr<FRXLevel>> levels;
};

}  // namespace frelbix
