// The fixed shapes, as steps from the examined cell. The first placement that fits wins, so the order of the rows
// decides which blocks go; and the tables leave some placements out, so a general shape finder would play differently.
#pragma once

#include <initializer_list>
#include <span>

#include "match/hex_grid.h"

namespace frelbix::Hex {

// Two more cells that complete a placement.
struct Branch {
    Step first, second;
};

struct Placement {
    const char* name;
    std::initializer_list<Step> required;
    std::initializer_list<Branch> branches;  // if there are any, the first whole one is needed as well
};

using Placements = std::span<const Placement>;

extern const Placements kYShapes;
extern const Placements kXShapes;
extern const Placements kVShapes;
extern const Placements kTShapes;
extern const Placements kInnerFours;
extern const Placements kRhombi;

}  // namespace frelbix::Hex
