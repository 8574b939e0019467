/*
 * Builds the board from a level's records: SetBackgroundTiles spawns the tiles and SetBlocks the
 * blocks, both passing over cells that are out of range or taken. The tile records also give the
 * points where new blocks enter and decide the zoom. InitCreateTileVelocity walks those points and
 * writes to the tiles there, so it has to run after both are in place.
 */
#include "board/create_manager.h"
#include "board/object_utils.h"
#include "board/tile_object.h"
#include "core/game_global_data.h"
#include "core/pools.h"
#include "core/timeline_manager.h"
#include "engine/component.h"
#include "engine/node_state.h"
#include "level/game_manager.h"
#include "platform/log.h"
#include "turn/move_manager.h"

namespace frelbix {
namespace {

// Used by SetMakingBlockPositions when it is given no real cell.
constexpr DataPos kDefaultDropPoints[] = {{1, 0}, {2, 0}, {3, 0}, {0, 1}, {1, 1}, {2, 1}};

// A board without such cells has room to be shown larger.
bool IsOuterCell(DataPos cell) {
    return cell.y == 0 || cell.y == 1 || cell.y == kBoardHalfRows - 2 || cell.y == kBoardHalfRows - 1 ||
           cell.VisualColumn() == 0 || cell.x == kBoardColumns - 1;
}

void RecordDropPointsAndZoom(CreateManager& board, const std::vector<TileDataObject>& tiles) {
    for (const TileDataObject& tile : tiles) {
        if (tile.isDropStartPoint) board.SetMakingBlockPositions(tile.Cell());
    }
    // A single tile on an outer cell is enough to pass false. An empty list passes true.
    GameManager::Instance()->SetScale(std::ranges::none_of(tiles, IsOuterCell, &TileDataObject::Cell));
}

// An object that the registry would not take would stay on the screen for good.
bool HasRoomFor(std::string_view what, DataPos cell, bool isTaken) {
    if (cell.IsInRange() && !isTaken) return true;
    Log::Warning("[CreateManager] no room for a {} at ({}, {})", what, cell.x, cell.y);
    return false;
}

}  // namespace

void CreateManager::OnCreate() {
    TimelineManager::Instance()->currentEventTypeRxProp.ObserveEachFrame(this, [](EventType phase) {
        if (phase != EventType::MakingBlock_End) return;
        MoveManager::Instance()->RevertSwapBlock_Reset();
        SetPhase(EventType::Making_End);
    });
}

void CreateManager::SetBackgroundTiles(const std::vector<TileDataObject>& tiles) {
    // SpawnBackgroundTile only ever switches this on, so a new set of tiles has to start from
    // false.
    isHaveTile = false;
    for (const TileDataObject& tile : tiles) SpawnBackgroundTile(tile);
    // Goes through every record, even those that got no tile, so a drop point may lie on a cell
    // without one.
    RecordDropPointsAndZoom(*this, tiles);
}

void CreateManager::SpawnBackgroundTile(const TileDataObject& record) {
    const DataPos cell = record.Cell();
    if (!HasRoomFor("tile", cell, bool(TileAt(cell)))) return;

    const Ref<TileObject> tile = GetOn<TileObject>(*GameUIPool().Spawn("BackgroundTile", backgroundTiles));
    LocalPosition(*tile->node) = {ObjectUtils::GetPosTile(cell), 0};
    TileObjectAttribute& attributes = tile->Attr();
    attributes.tileType = record.tileType;
    attributes.topLayerType = record.topLayerType;
    attributes.tileIndex = record.tileIndex;
    attributes.x = cell.x;
    attributes.y = cell.y;
    tile->SetTile();
    InsertTileData(tile);

    isHaveTile |= IsCoveredTile(record.tileType);
    if (record.topLayerType == TopLayerType::Warp_Start) {
        GlobalDataManager::Instance()->StartWarp[record.tileIndex] = cell;
    }
}

void CreateManager::SetBlockDropStatPositions(const std::vector<TileDataObject>& tiles) {
    for (const TileDataObject& tile : tiles) {
        // Only ever raises maxPositionY, starting from the value it already has. Records outside
        // the board do not count.
        if (tile.Cell().IsInRange()) maxPositionY = std::max(maxPositionY, tile.positionY);
    }
}

void CreateManager::ReMakeDropPosition(const std::vector<TileDataObject>& tiles) {
    SetBlockDropStatPositions(tiles);
    RecordDropPointsAndZoom(*this, tiles);
}

void CreateManager::SetBlocks(const std::vector<BlockDataObject>& blocks) {
    for (const BlockDataObject& block : blocks) {
        // SpawnBlocks files each block at once, so of two records for the same cell the first wins
        // and the second is logged and skipped.
        if (!HasRoomFor("block", block.Cell(), bool(BlockAt(block.Cell())))) continue;
        SpawnBlocks(block.Cell(), {block.blockType, block.colorType, block.obstacleType, block.obstacleLayerType,
                                   block.modeIndex, block.isObstacle});
    }
}

void CreateManager::SetMakingBlockPositions(DataPos cell) {
    // One coordinate of -1 is enough to ask for the defaults: (-1, 3) adds all six default points
    // and not a cell in row 3.
    if (cell.x != -1 && cell.y != -1) return AddMakingBlockPos(cell);
    for (const DataPos point : kDefaultDropPoints) AddMakingBlockPos(point);
}

void CreateManager::InitCreateTileVelocity() {
    for (const DataPos point : makeGameBlockPositionList) {
        const Ref<TileObject> tile = TileAt(point);
        // The test is needed because drop points are recorded without regard to whether a tile was
        // spawned there.
        if (tile) tile->Attr().createBlockVelocity = GameGlobalData.dropFirstVelocity;
    }
}

}  // namespace frelbix
