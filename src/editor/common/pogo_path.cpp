/*
 * Supplies the block for either end of a pogo path and the sides by which the path crosses a tile.
 * PathSidesOf gives each path tile a step number and looks among the neighbours for the steps just
 * before and after.
 */
#include "editor/common/pogo_path.h"

#include <algorithm>
#include <optional>

namespace frelbix {

BlockDataObject PogoStickOn(TileType end, DataPos cell) {
    BlockDataObject block = BlockDataObject::Plain(cell, ColorType::None);
    block.blockType = BlockType::Blank;
    block.obstacleType = end == TileType::Pogo_Tile_Start ? ObstacleType::PogoStick_Start : ObstacleType::PogoStick_End;
    return block;
}

PathSides PathSidesOf(const TileDataObject& tile, const std::vector<TileDataObject>& tiles) {
    // With three tiles counted, the end is step 4, so the tile with index 3 looks for steps 2 and
    // 4.
    const auto length = std::ranges::count_if(tiles, IsPogoPathTile, &TileDataObject::tileType);
    const auto stepOf = [length](const TileDataObject& one) -> std::optional<int> {
        if (one.tileType == TileType::Pogo_Tile_Start) return 0;
        if (one.tileType == TileType::Pogo_Tile_End) return static_cast<int>(length) + 1;
        return IsPogoPathTile(one.tileType) ? std::optional(one.tileIndex) : std::nullopt;
    };
    const std::optional<int> step = stepOf(tile);
    if (!step) return {};

    std::optional<int> from, to;
    for (const TileDataObject& other : tiles) {
        const int side = SideTowards(tile.Cell(), other.Cell());
        // A tile off the path has no step, and an empty optional never equals a number.
        if (side >= 0 && stepOf(other) == *step - 1) from = side;
        if (side >= 0 && stepOf(other) == *step + 1) to = side;
    }
    if (!from && !to) return {};
    // At least one side is known here, so the empty one is never dereferenced.
    return {from ? *from : OppositeSide(*to), to ? *to : OppositeSide(*from)};
}

}  // namespace frelbix
