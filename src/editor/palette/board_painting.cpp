// Putting palette items on the board's cells, and taking them off.
#include <algorithm>

#include "editor/common/pogo_path.h"
#include "editor/palette/palette_board.h"
#include "editor/palette/palette_id.h"

namespace frelbix {
namespace {

// An empty cell is no path step, so callers need not check for a tile first.
bool IsPathStep(const std::optional<TileDataObject>& tile) {
    return tile && IsPogoPathTile(tile->tileType);
}

bool HasWarp(const std::optional<TileDataObject>& tile) {
    return tile && PaletteId::IsWarp(static_cast<int>(tile->topLayerType));
}

}  // namespace

// Returns whether the item was put down. Tiles and warps can be refused by the cell they land on,
// while the other kinds succeed once the id is recognised. An id that fits no kind gives false.
bool PaletteBoard::Place(int paletteId, DataPos cell) {
    if (PaletteId::IsTile(paletteId)) return PlaceTile(TileType(paletteId), cell);
    if (PaletteId::IsWarp(paletteId)) return PlaceWarp(TopLayerType(paletteId), cell);

    if (paletteId == PaletteId::kErase) {
        Erase(cell);
    } else if (paletteId == PaletteId::kRemoveBlock) {
        Edit(cell).block.reset();
        // Pocket balls are numbered in order, so taking one off may leave a gap.
        Renumber();
    } else if (const auto layer = PaletteId::Layer(paletteId)) {
        PlaceLayer(*layer, cell);
    } else if (const auto block = PaletteId::BoardBlock(paletteId, cell)) {
        PlaceBlock(*block);
    } else {
        return false;
    }
    return true;
}

// A tile that replaces another keeps its drop point, its warp and its place along the path.
bool PaletteBoard::PlaceTile(TileType type, DataPos cell) {
    // Erasing first takes off the block and any warp, and cuts a path that ran through here. The
    // cell is then empty, and a fresh plain tile is made for it below.
    if (type == TileType::Blank) Erase(cell);
    std::optional<TileDataObject>& tile = Edit(cell).tile;
    // A warp keeps its pair number in tileIndex and a path tile its place in the path, so one tile
    // cannot be both.
    if (IsPogoPathTile(type) && HasWarp(tile)) return false;

    if (!tile) tile = TileDataObject::Plain(cell);
    if (IsPogoPathTile(type)) {
        // This looks at the old type, so it has to come before tileType is overwritten. A cell new
        // to the path goes to its end until Renumber gives it a real number.
        if (!IsPathStep(tile)) tile->tileIndex = kAfterTheLast;
    } else if (!HasWarp(tile)) {
        tile->tileIndex = 0;
    }
    tile->tileType = type;
    // Either end of the path brings its own pogo stick, which replaces the block that stood there.
    if (type == TileType::Pogo_Tile_Start || type == TileType::Pogo_Tile_End)
        Edit(cell).block = PogoStickOn(type, cell);
    Renumber();
    return true;
}

bool PaletteBoard::PlaceWarp(TopLayerType end, DataPos cell) {
    std::optional<TileDataObject>& tile = Edit(cell).tile;
    if (!tile || HasWarp(tile) || IsPathStep(tile)) return false;

    // Takes the lowest number that this kind of end does not use yet. If this kind already has 1
    // and 3, the new one gets 2, and joins an opposite end numbered 2 if there is one.
    int pair = 1;
    const auto hasThatEnd = [&](const Cell& other) {
        return other.tile && other.tile->topLayerType == end && other.tile->tileIndex == pair;
    };
    while (std::ranges::any_of(cells, hasThatEnd)) ++pair;
    tile->topLayerType = end;
    tile->tileIndex = pair;
    return true;
}

void PaletteBoard::PlaceLayer(ObstacleLayerType layer, DataPos cell) {
    auto& [tile, block] = Edit(cell);
    if (!tile) tile = TileDataObject::Plain(cell);
    // Grass has no block beneath it to cover.
    if (!block || IsGrass(block->obstacleLayerType)) {
        // The layer needs a block to lie on, so one is made that can be neither swapped, shuffled
        // nor dropped. A block that is already there stays, and only its layer changes.
        block = BlockDataObject::Plain(cell, ColorType::Random);
        block->isObstacle = true;
        block->isSwappable = block->isShufflable = block->isDroppable = false;
    }
    block->obstacleLayerType = layer;
}

void PaletteBoard::PlaceBlock(const BlockDataObject& block) {
    Cell& target = Edit(block.Cell());
    if (!target.tile) target.tile = TileDataObject::Plain(block.Cell());
    target.block = block;
    // Only the copy on the board is marked as last, and Renumber then gives it its place among the
    // balls.
    if (block.obstacleType == ObstacleType::PocketBall) target.block->modeIndex = kAfterTheLast;
    Renumber();
}

void PaletteBoard::Erase(DataPos cell) {
    // Copied, because Clear empties the cell and the step's number is still needed below.
    const std::optional<TileDataObject> erased = At(cell).tile;
    Clear(Edit(cell));
    if (IsPathStep(erased)) {
        for (Cell& other : cells) {
            // A path cannot go on past a gap. Erasing step 3 of 5 clears the cells of steps 4 and
            // 5 entirely, and leaves 1 and 2.
            if (IsPathStep(other.tile) && other.tile->tileIndex > erased->tileIndex) Clear(other);
        }
    }
    Renumber();
}

// Also takes the warp off the partner, which has the same number and the other kind of end,
// because a single end leads nowhere. The partner keeps its tile and block.
void PaletteBoard::Clear(Cell& cell) {
    const std::optional<TileDataObject> cleared = cell.tile;
    cell = {};
    if (!HasWarp(cleared)) return;
    for (auto& [tile, block] : cells) {
        if (HasWarp(tile) && tile->tileIndex == cleared->tileIndex && tile->topLayerType != cleared->topLayerType) {
            tile->topLayerType = TopLayerType::None;
        }
    }
}

}  // namespace frelbix
