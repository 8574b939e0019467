// Loading and reading the board, its drop points, its extra rows and its numbering.
#include "editor/palette/palette_board.h"

#include <algorithm>

#include "editor/palette/palette_id.h"

namespace frelbix {
namespace {

bool IsPocketBall(const std::optional<BlockDataObject>& block) {
    return block && block->obstacleType == ObstacleType::PocketBall;
}

// Keeps their order, and closes gaps and ties.
void NumberFromOne(std::vector<int*> numbers) {
    // Sorts pointers, so the records are renumbered where they stand. The numbers 3, 7, 7 become
    // 1, 2, 3, and the two sevens keep the order in which they were gathered.
    std::ranges::stable_sort(numbers, {}, [](const int* number) { return *number; });
    for (int next = 1; int* number : numbers) *number = next++;
}

// The member pointer picks the tile or the block of each cell; empty slots are skipped.
template <class Record>
std::vector<Record> Present(const auto& cells, std::optional<Record> PaletteBoard::Cell::*slot) {
    std::vector<Record> records;
    for (const PaletteBoard::Cell& cell : cells) {
        if (cell.*slot) records.push_back(*(cell.*slot));
    }
    return records;
}

}  // namespace

int PaletteBoard::Load(const std::vector<TileDataObject>& tiles, const std::vector<BlockDataObject>& blocks,
                       const ExtraBlockRows& rows) {
    *this = {};
    int leftOut = 0;
    // Counts a misfit while testing it. A second record for the same cell does fit: it replaces
    // the first and is not counted.
    const auto hasPlace = [&leftOut](bool fits) {
        leftOut += !fits;
        return fits;
    };
    for (const TileDataObject& tile : tiles) {
        if (hasPlace(IsEditorCell(tile.Cell()))) Edit(tile.Cell()).tile = tile;
    }
    for (const BlockDataObject& block : blocks) {
        if (hasPlace(IsEditorCell(block.Cell()))) Edit(block.Cell()).block = block;
    }
    for (const auto& row : rows) {
        AddExtraLine();
        for (int column = 0; column < std::ssize(row); ++column) {
            // The slot is tested before its place, so empty slots beyond the last column do not
            // count as left out.
            if (row[column] && hasPlace(column < kVisualColumns)) mapBlockExtraDataList.back()[column] = row[column];
        }
    }
    // Runs once everything is in, because balls on the board and in the extra rows share one
    // numbering.
    Renumber();
    return leftOut;
}

void PaletteBoard::CreateNewLevel() {
    *this = {};
    for (int index = 0; index < kEditorCellCount; ++index) {
        const DataPos cell = CellAtIndex(index);
        cells[index] = {TileDataObject::Plain(cell), BlockDataObject::Plain(cell, ColorType::Random)};
        cells[index].block->obstacleLayerType = ObstacleLayerType::Blank;
    }
}

const PaletteBoard::Cell& PaletteBoard::At(DataPos cell) const {
    return cells.at(CellIndex(cell));
}

PaletteBoard::Cell& PaletteBoard::Edit(DataPos cell) {
    return cells.at(CellIndex(cell));
}

std::vector<TileDataObject> PaletteBoard::Tiles() const {
    return Present(cells, &Cell::tile);
}

std::vector<BlockDataObject> PaletteBoard::Blocks() const {
    return Present(cells, &Cell::block);
}

int PaletteBoard::PocketBallCount() const {
    auto count = std::ranges::count_if(cells, IsPocketBall, &Cell::block);
    for (const auto& row : mapBlockExtraDataList) count += std::ranges::count_if(row, IsPocketBall);
    return static_cast<int>(count);
}

std::optional<DataPos> PaletteBoard::TopCell(int column) const {
    // A visual column has cells only on half-rows of its own parity: column 3 is searched at 1, 3,
    // 5 and so on, from the top down.
    for (int y = column % 2; y < kBoardHalfRows; y += 2) {
        const DataPos cell = DataPos::FromVisualColumn(column, y);
        if (At(cell).tile) return cell;
    }
    return std::nullopt;
}

bool PaletteBoard::IsDropPoint(int column) const {
    const std::optional<DataPos> top = TopCell(column);
    return top && At(*top).tile->isDropStartPoint;
}

void PaletteBoard::SetDropPoint(int column, bool on) {
    if (const std::optional<DataPos> top = TopCell(column)) Edit(*top).tile->isDropStartPoint = on;
}

void PaletteBoard::LoadExtraLine(ExtraBlockRows::value_type row) {
    // Every stored row has the full width, which lets Load and PlaceExtra index it by column.
    row.resize(kVisualColumns);
    mapBlockExtraDataList.push_back(std::move(row));
}

void PaletteBoard::RemoveExtraLine() {
    if (mapBlockExtraDataList.empty()) return;
    mapBlockExtraDataList.pop_back();
    // The removed row may have held balls numbered between those that remain.
    Renumber();
}

void PaletteBoard::PlaceExtra(int paletteId, int column, int row) {
    if (paletteId == PaletteId::kNothing || PaletteId::IsTile(paletteId)) return;
    if (row < 0 || row >= std::ssize(mapBlockExtraDataList) || column < 0 || column >= kVisualColumns) return;
    std::optional<BlockDataObject>& slot = mapBlockExtraDataList[row][column];
    slot = PaletteId::ExtraBlock(paletteId, column, row);
    // The large number sorts the new ball behind the others, and Renumber then gives it the next
    // one: beside balls 1 to 3 it becomes 4.
    if (IsPocketBall(slot)) slot->modeIndex = kAfterTheLast;
    Renumber();
}

void PaletteBoard::Renumber() {
    // Both lists point into the records, so no cell or row may be added or removed before the
    // numbering is done. Board cells are gathered before extra rows, which settles ties between
    // them.
    std::vector<int*> balls, path;
    for (auto& [tile, block] : cells) {
        if (IsPocketBall(block)) balls.push_back(&block->modeIndex);
        // Warps keep their own number in tileIndex, so only path tiles are gathered.
        if (tile && IsPogoPathTile(tile->tileType)) path.push_back(&tile->tileIndex);
    }
    for (auto& row : mapBlockExtraDataList) {
        for (auto& block : row) {
            if (IsPocketBall(block)) balls.push_back(&block->modeIndex);
        }
    }
    NumberFromOne(balls);
    NumberFromOne(path);
}

}  // namespace frelbix
