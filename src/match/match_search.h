// What a set of changed cells clears and makes. At each cell the shapes are tried from the strongest down: five in a
// line, Y, X, V, T, four in a line, rhombus; the first that fits is the cell's only shape.
#pragma once

#include "match/shapes.h"

namespace frelbix {

struct Matches {
    Hex::Cells cleared;         // each once, in the order they were found
    std::vector<Shape> shapes;  // one special block each
    Hex::Cells lineCells;       // the changed cells that were found in a plain line
    Hex::Cells scoringCells;    // after a swap: the changed cells that earn its points
};

// A cell that an earlier one has already cleared is passed over. Four in a line make `rocket` if one is given, and
// otherwise the rocket of their own axis.
Matches FindSwapMatches(const BoardSnapshot& board, const Hex::Cells& changed, std::optional<BlockType> rocket);

// Every cell is examined, and of two shapes that overlap only the stronger makes its special block.
Matches FindDropMatches(const BoardSnapshot& board, const Hex::Cells& changed);

// The place of a special block in the order of strength, from 0 for the boomerang.
int RankOf(BlockType special);

}  // namespace frelbix
