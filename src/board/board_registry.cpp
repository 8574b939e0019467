/*
 * Looks up and changes which block and which tile stand on a cell, using two maps held by
 * GlobalDataManager. Code that walks the board gets lists built from these maps, and
 * CreateManager's methods do the writing. A move goes through File, which updates the map and the
 * block's own cell together; if they drifted apart, DeleteBlockData would no longer find the block
 * at its cell.
 */
#include <fmt/format.h>

#include "board/create_manager.h"
#include "board/hexa_object.h"
#include "board/tile_object.h"
#include "core/game_global_data.h"
#include "engine/random.h"
#include "level/game_manager.h"

namespace frelbix {
namespace {

BlockMap& BlockRegistry() {
    return GlobalDataManager::Instance()->BlockDataList;
}

TileMap& TileRegistry() {
    return GlobalDataManager::Instance()->TileDataList;
}

template <class T>
std::vector<Ref<T>> EntriesAt(const CellMap<T>& registry, auto cells) {
    // A separate list in the order of the cells, without the empty ones, so callers may change the
    // registry while they walk it.
    std::vector<Ref<T>> entries;
    for (const DataPos cell : cells) {
        if (const Ref<T> entry = registry.At(cell)) entries.push_back(entry);
    }
    return entries;
}

// A null block empties the cell, which is how a move leaves its source free.
void File(Ref<HexaObject> block, DataPos cell) {
    if (block) block->Attr().SetCell(cell);
    BlockRegistry().Set(cell, block);
}

}  // namespace

Ref<HexaObject> BlockAt(DataPos cell) {
    return BlockRegistry().At(cell);
}

Ref<TileObject> TileAt(DataPos cell) {
    return TileRegistry().At(cell);
}

BlockList BoardBlocksByRow() {
    return EntriesAt(BlockRegistry(), BoardCellsByRow());
}

BlockList BoardBlocksByColumn() {
    return EntriesAt(BlockRegistry(), BoardCellsByColumn());
}

std::vector<Ref<TileObject>> BoardTilesByRow() {
    return EntriesAt(TileRegistry(), BoardCellsByRow());
}

std::string CreateManager::XYString(DataPos cell) {
    return cell.IsInRange() ? fmt::format("{}_{}", cell.x, cell.y) : "";
}

Ref<HexaObject> CreateManager::SelectBlockData(DataPos cell) const {
    return BlockAt(cell);
}

Ref<TileObject> CreateManager::SelectTileData(DataPos cell) const {
    return TileAt(cell);
}

void CreateManager::InsertBlockData(Ref<HexaObject> block) {
    if (!BlockAt(block->Cell())) BlockRegistry().Set(block->Cell(), block);
    if (block->Obstacle() == ObstacleType::Pierrot) GameManager::Instance()->JackBlockList.push_back(block);
}

void CreateManager::InsertTileData(Ref<TileObject> tile) {
    if (!TileAt(tile->Cell())) TileRegistry().Set(tile->Cell(), tile);
}

void CreateManager::DeleteBlockData(Ref<HexaObject> block) {
    GameGlobalData.CountSpecialRemoved(block->Type());
    // The cell is cleared only if it still holds this very block; one filed there since then
    // stays.
    if (BlockAt(block->Cell()) == block) BlockRegistry().Set(block->Cell(), nullptr);
}

void CreateManager::ConvertBlockData(DataPos source, DataPos destination) {
    LastConvertSrcPos = source;
    LastConvertDstPos = destination;
    // Kept before File overwrites the destination. With blocks on both cells they trade places;
    // with an empty destination the source ends up empty.
    const Ref<HexaObject> displaced = BlockAt(destination);
    File(BlockAt(source), destination);
    File(displaced, source);
}

void CreateManager::RevertBlockData() {
    // This stores the reversed pair as the last move, so a second call carries the move out again.
    ConvertBlockData(LastConvertDstPos, LastConvertSrcPos);
}

}  // namespace frelbix
