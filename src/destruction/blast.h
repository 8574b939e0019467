// Walks the area of a special block, or of a pair, and lists the blocks in it. The cells themselves are hit on the
// way: fences open, bare sand loses a layer, and the colour tiles of the blast's colours are marked to give way.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "board/block_list.h"
#include "core/hexa_object_define.h"
#include "destruction/areas.h"

namespace frelbix {

class TileObject;

class Blast {
public:
    explicit Blast(Ref<HexaObject> special);
    // A pair's blast has both colours, and passes over bare wild blocks. Both blocks must report the same cell.
    Blast(Ref<HexaObject> special, Ref<HexaObject> partner);

    // In the order they were reached, each once.
    const BlockList& Hits() const { return hits; }

    // The cells from the centre to the board's edge.
    std::vector<DataPos> HalfLine(PositionType direction) const;

    // True if the cell holds a cushion that stops a line. One that was hit before stops nothing.
    bool HitCell(DataPos cell, int fenceCase = FenceCase::kNone);
    // Up to and including the first such cushion.
    void HitLine(const std::vector<DataPos>& cells, int fenceCase);
    void HitHalfLines(std::span<const PositionType> directions);
    // Cells without a tile are left out, and cushions stop nothing.
    void HitAround(std::span<const Reach> reaches);

    // One layer off the sand, or a colour tile of the blast's colours.
    void HitTile(Ref<TileObject> tile) const;

private:
    void MarkColorTile(Ref<TileObject> tile) const;

    Ref<HexaObject> center;
    std::array<ColorType, 2> colors;
    bool skipsWildBlocks;
    BlockList hits;
};

// The fence case of a line that runs in this direction.
int LineFenceCase(PositionType direction);

// Whether a hit on the block reaches the tile under it.
bool ExposesTile(Ref<HexaObject> block);

// What a rocket, a turtle or a TNT hits by itself.
BlockList BlastOf(Ref<HexaObject> special);

}  // namespace frelbix
