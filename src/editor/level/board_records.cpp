/*
 * Translates between the editor's cells and the texts of a level row, in both directions. Writing
 * asks TileAt, BlockAt and QueuedBlockAt for one record at a time and hands the results to the
 * codec. Reading goes through DrawTile, DrawBlock and DrawExtraBlock, which also fill the
 * numberings. Kinds that the palette's items cannot express are kept beside the item as stored
 * values, so that they survive a load and a save. What does not fit is left out and named in the
 * complaints.
 */
#include "editor/level/board_records.h"

#include <fmt/format.h>

#include "editor/common/pogo_path.h"
#include "editor/common/row_texts.h"

namespace frelbix::BoardRecords {
namespace {

using Codec = DataParsingManager;

constexpr int kHighestNumber = 999;

BlockDataObject RecordOf(const BlockSlot& slot, DataPos at, int ballNumber, ObstacleLayerType noLayer) {
    // A block untouched since it was loaded gives back its own record, with fields that an item
    // does not hold. The remaining arguments matter only for painted blocks.
    if (slot.storedBlock) return *slot.storedBlock;
    BlockDataObject record = Item::RecordOf(slot.blockType);
    record.positionX = at.x;
    record.positionY = at.y;
    record.obstacleLayerType = noLayer;
    if (Item::kBalls.Has(slot.blockType)) record.modeIndex = ballNumber;
    return record;
}

template <class Record>
std::vector<Record> EveryRecord(const FRXLevel& level, std::optional<Record> (*recordAt)(const FRXLevel&, int)) {
    std::vector<Record> records;
    for (int cell = 0; cell < kEditorCellCount; ++cell) {
        // Cells without a record leave no trace, so the list is in index order but its places are
        // not cell indices.
        if (const auto record = recordAt(level, cell)) records.push_back(*record);
    }
    return records;
}

void Skip(std::string_view what, DataPos at, Complaints& complaints) {
    complaints.push_back(fmt::format("Skipped {} at ({}, {})", what, at.x, at.y));
}

// What is numbered 0 is on the board, but in no list.
bool IsListed(int number, std::string_view what, Complaints& complaints) {
    // For example, -1 and 1000 are reported, 0 is passed over in silence, and 1 to 999 are listed.
    if (number < 0 || number > kHighestNumber) complaints.push_back(fmt::format("Skipped {} number {}", what, number));
    return number > 0 && number <= kHighestNumber;
}

void ReadBlock(FRXLevel& level, BlockSlot& slot, int cell, const BlockDataObject& record, Complaints& complaints) {
    // Keeps the whole record next to the item, for RecordOf to give back. The block stays on the
    // board even if its number is refused below.
    slot = {Item::OfBlock(record), record};
    if (record.obstacleType == ObstacleType::PocketBall && IsListed(record.modeIndex, "pocket ball", complaints)) {
        level.poketBall.Set(record.modeIndex, cell);
    }
}

}  // namespace

std::optional<TileDataObject> TileAt(const FRXLevel& level, int cell) {
    const MapBoard& board = level.mapBoard[cell];
    if (!board.HasTile()) return std::nullopt;
    TileDataObject record = TileDataObject::Plain(CellAtIndex(cell));
    record.tileType = board.tileType == Item::kForeign ? board.storedTile : Item::TileTypeOf(board.tileType);
    record.tileIndex = level.pathFind.NumberOf(cell);
    if (const int place = level.warpHole.NumberOf(cell); place > 0) {
        record.topLayerType = place % 2 == 1 ? TopLayerType::Warp_Start : TopLayerType::Warp_End;
        // Places count entrances and exits in turn: place 5 is the entrance of pair 3 and place 6
        // its exit. This overwrites the path number, which uses the same field.
        record.tileIndex = (place + 1) / 2;
    }
    record.isDropStartPoint = level.IsDropPoint(cell);
    return record;
}

std::optional<BlockDataObject> BlockAt(const FRXLevel& level, int cell) {
    const MapBoard& board = level.mapBoard[cell];
    // A block is never written without its tile, and a cell without a block counts only if its
    // tile is an end of the pogo path.
    if (!board.HasTile() || !(board.HasBlock() || Item::kPogoEnds.Has(board.tileType))) return std::nullopt;
    const DataPos at = CellAtIndex(cell);
    BlockDataObject record = board.HasBlock()
                                 ? RecordOf(board, at, level.poketBall.NumberOf(cell), ObstacleLayerType::None)
                                 : PogoStickOn(Item::TileTypeOf(board.tileType), at);
    // The overlay comes from the cell even for a loaded block, as it may have been painted since.
    if (board.HasOverlay()) {
        record.obstacleLayerType =
            board.obstacleType == Item::kForeign ? board.storedLayer : Item::LayerOf(board.obstacleType);
    } else if (!IsUnlayered(record.obstacleLayerType)) {
        // A loaded record can still name an overlay that has been erased. Values that already mean
        // no overlay are kept as they were read.
        record.obstacleLayerType = ObstacleLayerType::None;
    }
    return record;
}

std::optional<BlockDataObject> QueuedBlockAt(const FRXLevel& level, int entry) {
    const ExtraLine& slot = level.extraLine[entry];
    if (!slot.HasBlock()) return std::nullopt;
    // The position follows from the entry: 12 gives column 3, row 1. An absent layer is Blank
    // here, but None on the board.
    return RecordOf(slot, {entry % kVisualColumns, entry / kVisualColumns},
                    level.poketBall.NumberOf(kEditorCellCount + entry), ObstacleLayerType::Blank);
}

std::vector<TileDataObject> Tiles(const FRXLevel& level) {
    return EveryRecord(level, TileAt);
}

std::string TileData(const FRXLevel& level) {
    return Codec::ConvertTileDataObjectListToText(Tiles(level));
}

std::string BlockData(const FRXLevel& level) {
    return Codec::ConvertBlockDataObjectListToText(EveryRecord(level, BlockAt));
}

std::string ExtraBlockData(const FRXLevel& level) {
    ExtraBlockRows rows(level.ExtraRowCount());
    for (int entry = 0; entry < std::ssize(level.extraLine); ++entry) {
        // Empty slots are pushed as well, because a record's place in its row decides its column
        // when it is read again.
        rows[entry / kVisualColumns].push_back(QueuedBlockAt(level, entry));
    }
    return Codec::ConvertBlockDataObjectListToText(rows);
}

void DrawTile(FRXLevel& level, std::string_view tileData, Complaints& complaints) {
    for (const TileDataObject& record : ReadOrComplain(ReadTiles, tileData, "tiles", complaints)) {
        const int cell = CellIndex(record.Cell());
        // The index may be used only after IsEditorCell has accepted the position, so the order of
        // the two tests matters. Of two tiles for one cell the first stays.
        if (!IsEditorCell(record.Cell()) || level.mapBoard[cell].HasTile()) {
            Skip("a stray tile", record.Cell(), complaints);
            continue;
        }
        MapBoard& board = level.mapBoard[cell];
        board.tileType = Item::OfTile(record.tileType);
        // TileAt reads this back only when the item is kForeign.
        board.storedTile = record.tileType;
        if (record.isDropStartPoint) level.LineOf(cell).canDropPoint.push_back(cell);
        if (IsPogoPathTile(record.tileType) && IsListed(record.tileIndex, "path", complaints)) {
            level.pathFind.Set(record.tileIndex, cell);
        }
        const bool isStart = record.topLayerType == TopLayerType::Warp_Start;
        if (!isStart && record.topLayerType != TopLayerType::Warp_End) continue;
        board.topLayerType = Item::kWarp;
        // The reverse of TileAt: `isStart` counts as 1, so the entrance of pair 3 gets place 6 - 1
        // = 5 and its exit place 6. The warp is shown on the board even when its number is not
        // listed.
        if (IsListed(record.tileIndex, "warp", complaints)) level.warpHole.Set(2 * record.tileIndex - isStart, cell);
    }
}

void DrawBlock(FRXLevel& level, std::string_view blockData, Complaints& complaints) {
    for (const BlockDataObject& record : ReadOrComplain(ReadBlocks, blockData, "blocks", complaints)) {
        const int cell = CellIndex(record.Cell());
        if (!IsEditorCell(record.Cell()) || !level.mapBoard[cell].HasTile()) {
            Skip("a block without a tile", record.Cell(), complaints);
            continue;
        }
        MapBoard& board = level.mapBoard[cell];
        // BlockAt writes such a record for a bare end of the path. Reading it as a block would put
        // a piece on the cell that nobody placed; the tile alone brings it back at the next save.
        const bool isCarriedByTile = IsPogoStick(record.obstacleType) && Item::kPogoEnds.Has(board.tileType);
        if (!isCarriedByTile) ReadBlock(level, board, cell, record, complaints);
        board.obstacleType = Item::OfLayer(record.obstacleLayerType);
        board.storedLayer = record.obstacleLayerType;
    }
}

void DrawExtraBlock(FRXLevel& level, std::string_view extraBlockData, Complaints& complaints) {
    const ExtraBlockRows rows = ReadOrComplain(ReadExtraRows, extraBlockData, "queued blocks", complaints);
    // Rows may be shorter than the board is wide; the slots that are left over stay empty.
    level.extraLine.resize(rows.size() * kVisualColumns);
    // The game takes a record's column from its slot, whatever position it names, and has nine columns.
    for (int row = 0; row < std::ssize(rows); ++row) {
        for (int column = 0; column < std::ssize(rows[row]); ++column) {
            const std::optional<BlockDataObject>& record = rows[row][column];
            if (!record) continue;
            if (column >= kVisualColumns) {
                Skip("a queued block past the last column", record->Cell(), complaints);
                continue;
            }
            const int entry = column + row * kVisualColumns;
            // The cell index continues after the board, so queued pocket balls share one numbering
            // with those on the board. A queued overlay has no field of its own and lives on in
            // the stored record.
            ReadBlock(level, level.extraLine[entry], kEditorCellCount + entry, *record, complaints);
        }
    }
}

}  // namespace frelbix::BoardRecords
