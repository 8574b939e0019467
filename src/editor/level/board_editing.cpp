/*
 * Changes a level's cells and keeps its side lists in step: the numbers of balls, warps and path
 * steps, and the drop points of the columns. Place, MatchLayerRemove and DestroyItem choose what
 * to do, and the helpers above them change a cell together with its list. Assigning a cell
 * directly would leave stale entries in those lists.
 */
#include "editor/level/board_editing.h"

#include "core/game_global_data.h"

namespace frelbix::BoardEditing {
namespace {

constexpr int kDefaultColors = 6;
constexpr int kDefaultRate = 17;
constexpr int kDefaultMoves = 50;
constexpr std::array kDefaultStars = {10000, 20000, 30000};

bool IsQueued(int cell) {
    return cell >= kEditorCellCount;
}

// Entry 10 of the queue has the index kEditorCellCount + 10. The row must exist already, for
// nothing here makes one.
BlockSlot& SlotAt(FRXLevel& level, int cell) {
    return IsQueued(cell) ? level.extraLine.at(cell - kEditorCellCount) : level.mapBoard[cell];
}

bool HasGrass(const MapBoard& cell) {
    return cell.obstacleType == Item::kForeign && IsGrass(cell.storedLayer);
}

// A ball that replaces a ball takes over its number.
void SetBlock(FRXLevel& level, int cell, int item) {
    BlockSlot& slot = SlotAt(level, cell);
    // A held button paints the same cell again and again. Leaving early keeps the stored record of
    // a loaded block that is already of this kind.
    if (slot.blockType == item) return;
    if (!Item::kBalls.Has(item)) level.poketBall.Remove(cell);
    if (Item::kBalls.Has(item) && level.poketBall.NumberOf(cell) == 0) level.poketBall.Add(cell);
    // A fresh slot also drops the stored record, which would otherwise be saved in place of the
    // new block. The tile and overlay of a board cell are not part of the slot and stay.
    slot = {item};
}

void RemoveBlock(FRXLevel& level, int cell) {
    if (!IsQueued(cell)) level.mapBoard[cell].obstacleType = Item::kNone;
    SetBlock(level, cell, Item::kNone);
}

void RemoveWarp(FRXLevel& level, int cell) {
    level.mapBoard[cell].topLayerType = Item::kNone;
    level.warpHole.Remove(cell);
}

// The path ends before the cell. The steps from there on become plain tiles; with `eraseBare`, those that carry
// nothing go altogether.
void RemovePathFinder(FRXLevel& level, int cell, bool eraseBare) {
    // Done apart from the loop, because a path tile that was loaded with an unusable number is in
    // no list.
    level.mapBoard[cell].tileType = Item::kPlainTile;
    const int number = level.pathFind.NumberOf(cell);
    std::vector<int>& steps = level.pathFind.cells;
    // Numbers count from 1, so erasing step 3 of 5 pops steps 5, 4 and 3 and stops at size 2. With
    // number 0 nothing is popped.
    for (; number > 0 && std::ssize(steps) >= number; steps.pop_back()) {
        // A gap names no cell; it is still popped, as `continue` runs the loop's own step.
        if (steps.back() == Numbering::kGap) continue;
        MapBoard& step = level.mapBoard[steps.back()];
        const bool goes = eraseBare && !step.HasBlock() && !step.HasTopLayer();
        step.tileType = goes ? Item::kNone : Item::kPlainTile;
        if (goes) DropPointRemove(level, steps.back());
    }
}

void SetTile(FRXLevel& level, int cell, int item) {
    const bool wasPath = Item::kPathTiles.Has(level.mapBoard[cell].tileType);
    // A new path tile becomes the last step, while changing one kind of path tile into another
    // keeps its number.
    if (Item::kPathTiles.Has(item) && !wasPath) level.pathFind.cells.push_back(cell);
    if (!Item::kPathTiles.Has(item) && wasPath) RemovePathFinder(level, cell, false);
    // Comes last, as RemovePathFinder has just made the tile plain.
    level.mapBoard[cell].tileType = item;
}

void PlacePiece(FRXLevel& level, int cell, int item) {
    MapBoard& board = level.mapBoard[cell];
    if (!board.HasTile()) board.tileType = Item::kPlainTile;
    // Grass fills its cell, so nothing can go on or under it.
    if (HasGrass(board)) RemoveBlock(level, cell);
    // A block leaves the overlay above it alone. An overlay on a bare cell gets kBlock beneath it
    // first.
    if (Item::kBlocks.Has(item)) return SetBlock(level, cell, item);
    if (!board.HasBlock()) SetBlock(level, cell, Item::kBlock);
    board.obstacleType = item;
}

}  // namespace

bool Place(FRXLevel& level, int cell, int item) {
    if (IsQueued(cell)) {
        // Queued cells hold nothing but blocks. Other items are ignored without counting as
        // refused.
        if (Item::kBlocks.Has(item)) SetBlock(level, cell, item);
        return true;
    }
    MapBoard& board = level.mapBoard[cell];
    // Also keeps a held button from numbering the same warp again.
    if (item == board.tileType || item == board.topLayerType) return true;
    if (Item::kPathTiles.Has(item) && board.HasTopLayer()) return false;
    if (item == Item::kWarp && Item::kPathTiles.Has(board.tileType)) return false;

    if (Item::kTiles.Has(item)) {
        SetTile(level, cell, item);
    } else if (item != Item::kWarp) {
        PlacePiece(level, cell, item);
    } else if (board.HasTile()) {
        // Without a tile the warp is skipped, yet the result is still true and the designer sees
        // no complaint.
        board.topLayerType = item;
        level.warpHole.Add(cell);
    }
    return true;
}

void MatchLayerRemove(FRXLevel& level, int cell, Layer layer) {
    MapBoard& board = level.mapBoard[cell];
    if (layer == Layer::Tile && board.HasTile()) SetTile(level, cell, Item::kPlainTile);
    // Must look for grass before the next line clears the overlay that HasGrass reads.
    if (layer == Layer::Block || (layer == Layer::Overlay && HasGrass(board))) RemoveBlock(level, cell);
    if (layer == Layer::Overlay) board.obstacleType = Item::kNone;
    if (layer == Layer::Top) RemoveWarp(level, cell);
}

// The lists are cleaned before the cell is reset, since they are found through its number. Erasing
// a step of the path also takes the later steps with it, their tiles included where they carry
// nothing.
void DestroyItem(FRXLevel& level, int cell) {
    RemoveBlock(level, cell);
    if (IsQueued(cell)) return;
    RemoveWarp(level, cell);
    RemovePathFinder(level, cell, true);
    DropPointRemove(level, cell);
    level.mapBoard[cell] = {};
}

void DropPointAdd(FRXLevel& level, int cell) {
    if (level.mapBoard[cell].HasTile() && !level.IsDropPoint(cell)) level.LineOf(cell).canDropPoint.push_back(cell);
}

void DropPointRemove(FRXLevel& level, int cell) {
    std::erase(level.LineOf(cell).canDropPoint, cell);
}

void SearchCanDropPoint(FRXLevel& level, int column) {
    const int top = CellIndex(DataPos::FromVisualColumn(column, column % 2));
    // A column's cells have consecutive indices from its top cell on, so the first tile met is the
    // topmost.
    for (int cell = top; cell < top + CellsInColumn(column); ++cell) {
        if (level.mapBoard[cell].HasTile()) return DropPointAdd(level, cell);
    }
}

void ExtraLinePlus(FRXLevel& level) {
    level.extraLine.resize(level.extraLine.size() + kVisualColumns);
}

void ExtraLineMinus(FRXLevel& level) {
    for (int column = 0; column < kVisualColumns && !level.extraLine.empty(); ++column) {
        // Emptied before it is popped, so that a ball in it also leaves the numbering. Of 18
        // entries the last has the index kEditorCellCount + 17.
        RemoveBlock(level, kEditorCellCount + static_cast<int>(level.extraLine.size()) - 1);
        level.extraLine.pop_back();
    }
}

void MakeDefaultLevel(FRXLevel& level) {
    level.ClearBoard();
    // Placing a block lays its tile too, which SearchCanDropPoint needs further down.
    for (int cell = 0; cell < kEditorCellCount; ++cell) Place(level, cell, Item::kBlock);
    for (int column = 0; column < kVisualColumns; ++column) {
        level.line[column].blocks.clear();
        // Relies on the colours following kBlock without a break.
        for (int item = Item::kBlock + 1; item <= Item::kBlock + kDefaultColors; ++item) {
            level.line[column].blocks.push_back({item, Item::DropObjectTranslation(item), kDefaultRate});
        }
        SearchCanDropPoint(level, column);
    }
    level.leftMove = kDefaultMoves;
    level.scoreGoal = kDefaultStars;
    level.mode = GAME_SCORE;
}

}  // namespace frelbix::BoardEditing
