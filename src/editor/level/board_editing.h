// What painting and erasing do to a level. Cells are named by their index; the queued rows' cells follow the board's.
#pragma once

#include "editor/level/level_model.h"

namespace frelbix::BoardEditing {

// As the digit keys number them.
enum class Layer { Tile = 1, Block, Overlay, Top };

// An item brings along whatever it needs beneath it, but for a warp, which needs a tile to be there. False if it is
// refused: a tile record has one number, so a cell cannot be both a warp and a step of the path.
bool Place(FRXLevel& level, int cell, int item);
// The tile layer is only ever made plain this way, never emptied.
void MatchLayerRemove(FRXLevel& level, int cell, Layer layer);
void DestroyItem(FRXLevel& level, int cell);

void DropPointAdd(FRXLevel& level, int cell);
void DropPointRemove(FRXLevel& level, int cell);
// Marks the column's topmost tile, if it has any.
void SearchCanDropPoint(FRXLevel& level, int column);

void ExtraLinePlus(FRXLevel& level);
void ExtraLineMinus(FRXLevel& level);

// A full board of random blocks, with six colours dropping into every column.
void MakeDefaultLevel(FRXLevel& level);

}  // namespace frelbix::BoardEditing
