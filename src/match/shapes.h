// The shape detectors. Each looks for one family of shapes through one examined cell and changes nothing.
//
// The examined block gives the colour and, as a rule, need not be removable itself. Every other cell needs a removable
// block of that colour, plain or special. Fences do not part a shape.
#pragma once

#include <optional>
#include <vector>

#include "match/board_snapshot.h"

namespace frelbix {

struct Shape {
    BlockType makes;
    Hex::Cells cells;  // the examined cell, where the special block appears, comes first
};

using ShapeDetector = std::optional<Shape> (*)(const BoardSnapshot& board, Hex::Cell cell);

// Five or more in a line make a wild block.
std::optional<Shape> CheckMatch_5LineMatch_re(const BoardSnapshot& board, Hex::Cell cell);
// A Y makes a turtle.
std::optional<Shape> CheckMatchYType(const BoardSnapshot& board, Hex::Cell cell);
// An X, a V or a T, tried in that order, makes a TNT.
std::optional<Shape> CheckMatchXVTType(const BoardSnapshot& board, Hex::Cell cell);
// Exactly four in a line make a rocket along that line.
std::optional<Shape> Check4Line_re(const BoardSnapshot& board, Hex::Cell cell);
// A rhombus makes a boomerang.
std::optional<Shape> CheckMatchTwoByTwo(const BoardSnapshot& board, Hex::Cell cell);

// The fours of a swap: every line of four that has the examined cell as an inner cell, each with the rocket of its
// own axis.
std::vector<Shape> CheckMatch_4LineMatch(const BoardSnapshot& board, Hex::Cell cell);

// The cells of every line of three or more, the examined one first; empty if there is no such line.
Hex::Cells CheckMatch_3LineMatch(const BoardSnapshot& board, Hex::Cell cell);

// How many lines of three and rhombi the removable block on the cell is part of. Every shape contains one of them.
int CountMatchesThrough(const BoardSnapshot& board, Hex::Cell cell);

// The rocket that flies along the step, or a boomerang if the step leads to no neighbour.
BlockType RocketAlong(Hex::Step step);

}  // namespace frelbix
