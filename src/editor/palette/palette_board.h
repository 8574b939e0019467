// The palette editor's board: the very records that are saved, and nothing besides. The views are drawn from them, so
// what is saved is what is shown. Pocket balls and path tiles are always numbered from 1 without a gap.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "board/data_parsing_manager.h"
#include "editor/common/cell_index.h"

namespace frelbix {

class PaletteBoard {
public:
    struct Cell {
        std::optional<TileDataObject> tile;
        std::optional<BlockDataObject> block;

        bool operator==(const Cell&) const = default;
    };

    // Replaces everything. Returns the number of records that have no place and are left out.
    int Load(const std::vector<TileDataObject>& tiles, const std::vector<BlockDataObject>& blocks,
             const ExtraBlockRows& rows);
    // A plain tile and a random block on every cell.
    void CreateNewLevel();

    const Cell& At(DataPos cell) const;
    // In the order of the cell index.
    std::vector<TileDataObject> Tiles() const;
    std::vector<BlockDataObject> Blocks() const;
    int PocketBallCount() const;
    bool operator==(const PaletteBoard&) const = default;

    // False if the item does not go on that cell. A warp needs a tile without one, and cannot share a path tile, since
    // both keep their number in the same field.
    bool Place(int paletteId, DataPos cell);
    // Also takes the other end of a warp, and clears the cells of a pogo path from here on.
    void Erase(DataPos cell);

    // A column's drop point is its highest tile.
    bool HasTile(int column) const { return TopCell(column).has_value(); }
    bool IsDropPoint(int column) const;
    void SetDropPoint(int column, bool on);

    // The blocks that fall first: rows of one slot per column.
    const ExtraBlockRows& ExtraRows() const { return mapBlockExtraDataList; }
    void AddExtraLine() { LoadExtraLine({}); }
    void LoadExtraLine(ExtraBlockRows::value_type row);
    void RemoveExtraLine();
    // A tile leaves the slot alone; any other item that cannot be queued clears it. A row that is gone takes
    // nothing: its view lives on until the end of the frame that removed it, or that opened another level.
    void PlaceExtra(int paletteId, int column, int row);

private:
    // A number that puts a new ball or path tile at the end when they are next numbered.
    static constexpr int kAfterTheLast = 1 << 16;

    Cell& Edit(DataPos cell);
    std::optional<DataPos> TopCell(int column) const;
    bool PlaceTile(TileType type, DataPos cell);
    bool PlaceWarp(TopLayerType end, DataPos cell);
    void PlaceLayer(ObstacleLayerType layer, DataPos cell);
    void PlaceBlock(const BlockDataObject& block);
    void Clear(Cell& cell);
    void Renumber();

    std::array<Cell, kEditorCellCount> cells;
    ExtraBlockRows mapBlockExtraDataList;
};

}  // namespace frelbix
