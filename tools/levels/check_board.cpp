// The rules for what lies on the board.
#include <map>
#include <set>

#include "board/block_list.h"
#include "core/game_global_data.h"
#include "levels/checked_level.h"

namespace frelbix {
namespace {

using Cells = std::vector<DataPos>;
using CellsByNumber = std::map<int, Cells>;

// Sides count clockwise from the top, as indices into kSideDirections.
constexpr int kTopSide = 0, kRightTopSide = 1, kLeftTopSide = 5;

// Says whether each of 1, 2, 3 and so on is there exactly once.
bool CheckNumbering(CheckedLevel& level, const CellsByNumber& numbered, std::string_view what) {
    // The map yields the numbers in rising order, so the first gap shows at once. With 1, 2 and 4,
    // the 4 meets an expected 3, which has become 4 by the time of the message, hence the minus 1.
    // An empty map passes.
    int expected = 1;
    for (const auto& [number, cells] : numbered) {
        if (number != expected++) {
            level.Refuse("there is a {0} {1}, but no {0} {2}", what, number, expected - 1);
            return false;
        }
        if (cells.size() > 1) {
            level.Refuse("{} {} is there {} times", what, number, cells.size());
            return false;
        }
    }
    return true;
}

std::optional<DataPos> FindPathEnd(CheckedLevel& level, ObstacleType piece, TileType floor, std::string_view name) {
    const auto block = std::ranges::find(level.blocks, piece, &BlockDataObject::obstacleType);
    // The count comes first, so that block is dereferenced only when it was found. The block must
    // also lie on a tile, which CheckCells tests.
    if (std::ranges::count(level.blocks, piece, &BlockDataObject::obstacleType) == 1 &&
        level.TileOn(block->Cell())->tileType == floor) {
        return block->Cell();
    }
    level.Refuse("the pogo mode needs one {}, on its own floor", name);
    return std::nullopt;
}

CellsByNumber WarpEnds(const CheckedLevel& level, TopLayerType end) {
    CellsByNumber ends;
    for (const TileDataObject& tile : level.tiles) {
        // Duplicates are kept as longer lists, so that CheckWarps can see them.
        if (tile.topLayerType == end) ends[tile.tileIndex].push_back(tile.Cell());
    }
    return ends;
}

// Where the block comes from that fills the cell when it is empty.
Cells SuppliersOf(const CheckedLevel& level, DataPos cell, const CellsByNumber& entrances) {
    const TileDataObject& tile = *level.TileOn(cell);
    // An exit is fed by its entrance alone, whatever lies above it. at() needs that entrance to
    // exist, so CheckWarps pairs the ends first.
    if (tile.topLayerType == TopLayerType::Warp_End) return entrances.at(tile.tileIndex);
    // New blocks enter here from outside, so the search ends. With a fence on top, the cell is fed
    // like an ordinary one.
    if (tile.isDropStartPoint && !level.IsFenced(cell, kTopSide)) return {};

    Cells suppliers;
    for (const int side : {kTopSide, kLeftTopSide, kRightTopSide}) {
        const DataPos above = cell.Step(kSideDirections[side]);
        if (!level.TileOn(above) || level.IsFenced(cell, side)) continue;
        // An open top is the sole supplier. The two upper diagonals count only when the top has no
        // tile or is fenced, so the top has to be tried first.
        if (side == kTopSide) return {above};
        suppliers.push_back(above);
    }
    return suppliers;
}

// If so, one empty cell keeps the blocks falling in a circle for ever.
bool SuppliesItself(const CheckedLevel& level, DataPos entrance, const CellsByNumber& entrances) {
    Cells upstream = SuppliersOf(level, entrance, entrances);
    // The list grows while it is walked, so this goes by index: appending could invalidate
    // iterators. Adding each cell once makes the walk end even in a circle. The entrance itself is
    // not put in at the start, so finding it means that the way up leads back to it.
    for (std::size_t i = 0; i < upstream.size(); ++i) {
        for (const DataPos cell : SuppliersOf(level, upstream[i], entrances)) AddUnique(upstream, cell);
    }
    return Contains(upstream, entrance);
}

}  // namespace

void CheckCells(CheckedLevel& level) {
    for (const TileDataObject& tile : level.tiles) {
        const DataPos cell = tile.Cell();
        if (!cell.IsInRange() || cell.VisualColumn() >= kVisualColumns) {
            level.Refuse("the tile at {} is off the board", CellName(cell));
        }
        // TileOn gives one tile for a cell, so of two tiles on the same cell at least one is not
        // the one it returns.
        if (level.TileOn(cell) != &tile) level.Refuse("{} has two tiles", CellName(cell));
    }
    for (const BlockDataObject& block : level.blocks) {
        if (!level.TileOn(block.Cell())) level.Refuse("the block at {} is off the board", CellName(block.Cell()));
        if (level.BlockOn(block.Cell()) != &block) level.Refuse("{} has two blocks", CellName(block.Cell()));
    }
    for (const Fence& fence : level.fences) {
        if (!level.TileOn(fence.cell)) level.Refuse("the fence at {} is off the board", CellName(fence.cell));
    }
}

void CheckDrops(CheckedLevel& level) {
    if (level.dropTable.size() > kVisualColumns) level.Refuse("there are more than nine drop groups");
    for (int column = 0; column < kVisualColumns; ++column) {
        // An empty group is refused as well, since none_of holds for an empty range.
        if (std::ranges::none_of(level.dropTable[column],
                                 [](const DropRateObject& drop) { return drop.dropRate > 0; })) {
            level.Refuse("column {} has nothing to drop", column);
        }
    }
}

void CheckBalls(CheckedLevel& level) {
    // The balls are numbered from 1 without gaps or repeats; a board without balls passes.
    CellsByNumber balls;
    for (const BlockDataObject& block : level.blocks) {
        if (block.obstacleType == ObstacleType::PocketBall) balls[block.modeIndex].push_back(block.Cell());
    }
    CheckNumbering(level, balls, "ball");
}

void CheckPogoPath(CheckedLevel& level) {
    if (level.mode != GAME_POGOSTIC) return;
    CellsByNumber steps;
    for (const TileDataObject& tile : level.tiles) {
        if (IsPogoPathTile(tile.tileType)) steps[tile.tileIndex].push_back(tile.Cell());
    }
    if (steps.empty()) return level.Refuse("the pogo mode needs a path");

    // Both ends are looked up before the test below, so a missing stick does not hide a missing
    // flag.
    const auto stick = FindPathEnd(level, ObstacleType::PogoStick_Start, TileType::Pogo_Tile_Start, "stick");
    const auto flag = FindPathEnd(level, ObstacleType::PogoStick_End, TileType::Pogo_Tile_End, "flag");
    if (!CheckNumbering(level, steps, "path step") || !stick || !flag) return;

    Cells route{*stick};
    // The numbering has passed, so each step has exactly one cell and the map's order is the order
    // of the path. Steps 1 to 3 give the route stick, 1, 2, 3, flag, with four joins to check.
    for (const auto& [number, cells] : steps) route.push_back(cells.front());
    route.push_back(*flag);
    for (std::size_t i = 1; i < route.size(); ++i) {
        if (SideTowards(route[i - 1], route[i]) < 0) {
            level.Refuse("the pogo path breaks between {} and {}", CellName(route[i - 1]), CellName(route[i]));
        }
    }
}

void CheckWarps(CheckedLevel& level) {
    CellsByNumber entrances = WarpEnds(level, TopLayerType::Warp_Start);
    CellsByNumber exits = WarpEnds(level, TopLayerType::Warp_End);
    std::set<int> unpaired;
    for (const CellsByNumber* ends : {&entrances, &exits}) {
        for (const int number : std::views::keys(*ends)) {
            // Indexing adds an empty list for a number that the other map lacks, so entrance 3
            // without an exit counts 0 exits. Such an insertion leaves iterators into a std::map
            // valid. The set names a number once, though both passes may meet it.
            if (entrances[number].size() != 1 || exits[number].size() != 1) unpaired.insert(number);
        }
    }
    for (const int number : unpaired) level.Refuse("warp {} needs one entrance and one exit", number);
    // The loop search needs one entrance for each exit, so it cannot run on unpaired warps.
    if (!unpaired.empty()) return;

    for (const auto& [number, cells] : entrances) {
        if (SuppliesItself(level, cells.front(), entrances)) level.Refuse("warp {} is part of a loop", number);
    }
}

}  // namespace frelbix
