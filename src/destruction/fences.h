// Blasts open the breakable fences between the cells that they take, and leave those on their outline. They do it cell
// by cell: each place in an area has a numbered case, which opens some sides of that cell and of its neighbours.
#pragma once

#include "board/data_pos.h"

namespace frelbix {

namespace FenceCase {

inline constexpr int kNone = 0;
// A cell that a line runs through.
inline constexpr int kVertical = 1;
inline constexpr int kRising = 2;
inline constexpr int kFalling = 3;
inline constexpr int kAllAround = 16;

}  // namespace FenceCase

// The fences are open at once. Their tiles are queued for the destroy pass, which shows them broken.
void OpenFences(DataPos cell, int fenceCase);

}  // namespace frelbix
