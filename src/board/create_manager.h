// Builds the board from a level's records, makes every later block, and keeps the registry in step with them:
// a block that is filed at a cell always carries that cell in its attributes.
#pragma once

#include <string>
#include <vector>

#include "board/block_list.h"
#include "board/cell_records.h"
#include "board/global_data_manager.h"
#include "core/singleton.h"

namespace frelbix {

// The kinds of a new block; its flags follow from them.
struct BlockRecipe {
    BlockType blockType = BlockType::Normal;
    ColorType colorType = ColorType::None;  // Random draws one of the level's colours, once those are known
    ObstacleType obstacleType = ObstacleType::None;
    ObstacleLayerType obstacleLayerType = ObstacleLayerType::None;
    int modeIndex = 0;
    bool isObstacle = false;
};

class CreateManager : public Singleton<CreateManager> {
public:
    // New tiles and blocks go under these.
    Ref<Node> backgroundTiles;
    Ref<Node> Blocks;

    int maxPositionY = 0;  // the deepest half-row that scans visit; it never falls
    int BombCollectCount = 0;
    bool isHaveTile = false;  // the level has sand or colour tiles
    BlockList fakeBlocks;
    DataPos LastConvertSrcPos;
    DataPos LastConvertDstPos;
    std::vector<DataPos> makeGameBlockPositionList;  // the drop points

    // The registry. Its key and lookups stay under the names that the game's design gives them, though the game's
    // own code asks BlockAt and TileAt directly.

    // A cell's name, such as "2_13"; empty off the board.
    static std::string XYString(DataPos cell);
    Ref<HexaObject> SelectBlockData(DataPos cell) const;
    Ref<TileObject> SelectTileData(DataPos cell) const;
    // Each is filed at its own cell, unless another is there.
    void InsertBlockData(Ref<HexaObject> block);
    void InsertTileData(Ref<TileObject> tile);
    // Empties the block's cell, if it is filed, and counts a special block as removed.
    void DeleteBlockData(Ref<HexaObject> block);
    // Exchanges two cells' blocks in the registry, not on the screen.
    void ConvertBlockData(DataPos source, DataPos destination);
    void RevertBlockData();

    // Setting up a level.

    void SetBackgroundTiles(const std::vector<TileDataObject>& tiles);
    void SpawnBackgroundTile(const TileDataObject& record);
    // Raises the board's depth to the deepest tile.
    void SetBlockDropStatPositions(const std::vector<TileDataObject>& tiles);
    // For a sub-level: its depth, drop points and zoom.
    void ReMakeDropPosition(const std::vector<TileDataObject>& tiles);
    void SetBlocks(const std::vector<BlockDataObject>& blocks);

    // Drop points.

    // A coordinate of -1 stands for the six default points.
    void SetMakingBlockPositions(DataPos cell);
    void AddMakingBlockPos(DataPos cell) { makeGameBlockPositionList.push_back(cell); }
    bool CheckAddMakinBlockPosition(DataPos cell) const { return Contains(makeGameBlockPositionList, cell); }
    void ResetMakeBlockPosition() { makeGameBlockPositionList.clear(); }
    void InitCreateTileVelocity();

    // New blocks.

    // Makes, places and files a block. Kinds that the game does not know are logged, and give none.
    Ref<HexaObject> SpawnBlocks(DataPos cell, BlockRecipe recipe);
    // Refills an empty drop point from its column's queue or bag. It stays empty when there is nothing to draw.
    void MakeNormalBlock_Re(DataPos cell);
    // Reveals what a random box of that colour held.
    void CreateRandomBlock(DataPos cell, ColorType colorType);
    // Replaces the cell's block by a special one, unless it is layered. Either way `OnComplete`, which may be empty,
    // runs half a second later.
    void MakeSpecialBlock(ColorType colorType, BlockType blockType, const BlockList& sourceBlocks, DataPos cell,
                          Callback OnComplete);
    // An unfiled stand-in on an empty cell, for a tool to aim at.
    void MakeFakeBlock(DataPos cell);
    void DeleteFakeBlocks();

protected:
    void OnCreate() override;

private:
    std::vector<DataPos> barrenDropPoints;  // already reported as having nothing to drop
};

// Short forms of the lookups and scans that all the rules make.

// None for an empty cell, a hole, or a cell off the board.
Ref<HexaObject> BlockAt(DataPos cell);
Ref<TileObject> TileAt(DataPos cell);

// Every cell down to the board's depth, with or without a tile.
inline auto BoardCellsByRow() {
    return CellsByRow(CreateManager::Instance()->maxPositionY);
}
inline auto BoardCellsByColumn() {
    return CellsByColumn(CreateManager::Instance()->maxPositionY);
}

// What stands on those cells now.
BlockList BoardBlocksByRow();
BlockList BoardBlocksByColumn();
std::vector<Ref<TileObject>> BoardTilesByRow();

}  // namespace frelbix
