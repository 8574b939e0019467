/*
 * Reads the level's fences once, on construction, and then answers questions about single cells by
 * searching the records. A fence entry that cannot be read becomes a fault and is not kept, so
 * IsFenced knows nothing of it.
 */
#include "levels/checked_level.h"

#include <algorithm>

namespace frelbix {
namespace {

template <class Record>
const Record* RecordOn(const std::vector<Record>& records, DataPos cell) {
    // Of two records on one cell, the first in the list is found.
    const auto found = std::ranges::find(records, cell, &Record::Cell);
    return found == records.end() ? nullptr : &*found;
}

}  // namespace

CheckedLevel::CheckedLevel(LevelPlan plan) : LevelPlan(std::move(plan)) {
    for (const std::string_view entry : FenceEntries(fenceData)) {
        if (const std::optional<Fence> fence = ReadFence(entry)) {
            fences.push_back(*fence);
        } else {
            Refuse("\"{}\" is no fence", entry);
        }
    }
}

const TileDataObject* CheckedLevel::TileOn(DataPos cell) const {
    return RecordOn(tiles, cell);
}

const BlockDataObject* CheckedLevel::BlockOn(DataPos cell) const {
    return RecordOn(blocks, cell);
}

bool CheckedLevel::IsFenced(DataPos cell, int side) const {
    // A fence may be written down from either of its two cells, so the neighbour's opposite side
    // counts too.
    const DataPos beyond = cell.Step(kSideDirections[side]);
    return std::ranges::any_of(fences, [&](const Fence& fence) {
        return (fence.cell == cell && fence.side == side) || (fence.cell == beyond && fence.side == OppositeSide(side));
    });
}

std::string CellName(DataPos cell) {
    return fmt::format("{},{}", cell.x, cell.y);
}

}  // namespace frelbix
