/*
 * Percentages are shared out in whole numbers, so their sum may fall short of 100: three entries
 * spread evenly get 33 each.
 */
#include "editor/level/level_model.h"

#include <algorithm>

namespace frelbix {
namespace {

constexpr int kWholeRate = 100;

}  // namespace

void LineDrop::SpreadRatesEvenly() {
    for (CountedItem& entry : blocks) entry.number = kWholeRate / static_cast<int>(blocks.size());
}

void LineDrop::SetRate(std::size_t entry, int rate) {
    rate = std::clamp(rate, 0, kWholeRate);
    const int others = static_cast<int>(blocks.size()) - 1;
    // With four entries and a rate of 50, the others get 50 / 3 = 16 each. A sole entry takes the
    // rate itself, so nothing is divided by zero as long as `entry` is a valid index.
    for (std::size_t i = 0; i < blocks.size(); ++i) blocks[i].number = i == entry ? rate : (kWholeRate - rate) / others;
}

bool FRXLevel::IsDropPoint(int cell) const {
    return std::ranges::count(line[CellAtIndex(cell).VisualColumn()].canDropPoint, cell) > 0;
}

int FRXLevel::TileCount() const {
    return static_cast<int>(std::ranges::count_if(mapBoard, &MapBoard::HasTile));
}

void FRXLevel::ClearBoard() {
    for (LineDrop& each : line) each.canDropPoint.clear();
    mapBoard = {};
    extraLine.clear();
    poketBall = pathFind = warpHole = {};
}

}  // namespace frelbix
