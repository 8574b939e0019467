/*
 * Collects the blocks that a special block hits, and changes the cells as it goes. BlastOf picks
 * the shape by type, the shape's function feeds lines or single cells to a Blast, and everything
 * ends in HitCell. The hit blocks themselves are only listed, for the caller to deal with. Because
 * fences and tiles change during the walk, asking for a blast is not a mere query;
 * GetTriangleOnlyBlocks is the one that leaves the board alone.
 */
#include "destruction/blast.h"

#include "board/create_manager.h"
#include "board/object_utils.h"
#include "board/tile_object.h"
#include "destruction/block_traits.h"
#include "destruction/destroy_manager.h"

namespace frelbix {
namespace {

// The rocket's own cell belongs to its first half-line. Where it comes last, a cushion on that half shields it too.
BlockList GetStripeBlocks(Ref<HexaObject> rocket) {
    Blast blast(rocket);
    const auto [first, second] = AxisOf(rocket->Type()).directions;
    std::vector<DataPos> firstHalf = blast.HalfLine(first);
    firstHalf.insert(rocket->Type() == BlockType::Stripe2 ? firstHalf.begin() : firstHalf.end(), rocket->Cell());

    blast.HitLine(firstHalf, LineFenceCase(first));
    blast.HitLine(blast.HalfLine(second), LineFenceCase(second));
    return blast.Hits();
}

BlockList GetStarBlock(Ref<HexaObject> turtle) {
    Blast blast(turtle);
    OpenFences(turtle->Cell(), FenceCase::kAllAround);
    blast.HitHalfLines(Area::kTurtleLines);
    return blast.Hits();
}

}  // namespace

Blast::Blast(Ref<HexaObject> special)
    : center(special), colors{special->Color(), special->Color()}, skipsWildBlocks(false) {}

Blast::Blast(Ref<HexaObject> special, Ref<HexaObject> partner)
    : center(special), colors{special->Color(), partner->Color()}, skipsWildBlocks(true) {}

std::vector<DataPos> Blast::HalfLine(PositionType direction) const {
    std::vector<DataPos> cells;
    ObjectUtils::GetPositionsOfDirection(center, direction, cells);
    return cells;
}

bool Blast::HitCell(DataPos cell, int fenceCase) {
    OpenFences(cell, fenceCase);
    const Ref<HexaObject> block = BlockAt(cell);
    // Sand loses a layer here only in a cell without a block. Under a block, no more than the
    // colour mark is set.
    if (!block) {
        HitTile(TileAt(cell));
        return false;
    }
    // The wild block test comes first, so a block that is passed over is not listed and its tile
    // is not marked.
    if ((skipsWildBlocks && IsBareWildBlock(block)) || !AddUnique(hits, block)) return false;
    // Done before the cushion can end the line, so the stopping cell still gets its mark.
    if (ExposesTile(block)) MarkColorTile(block->Tile());
    return IsStoppingCushion(block);
}

void Blast::HitLine(const std::vector<DataPos>& cells, int fenceCase) {
    for (const DataPos cell : cells) {
        if (HitCell(cell, fenceCase)) return;
    }
}

void Blast::HitHalfLines(std::span<const PositionType> directions) {
    for (const PositionType direction : directions) HitLine(HalfLine(direction), LineFenceCase(direction));
}

void Blast::HitAround(std::span<const Reach> reaches) {
    for (const auto& [direction, fenceCase] : reaches) {
        if (const auto cell = ObjectUtils::GetPositionType(center->Cell(), direction)) HitCell(*cell, fenceCase);
    }
}

void Blast::HitTile(Ref<TileObject> tile) const {
    // A tile that IsCoveredTile turns down is neither marked nor stripped.
    if (!tile || !IsCoveredTile(tile->Type())) return;
    MarkColorTile(tile);
    tile->SetSandTile(ColorType::None, false);
}

void Blast::MarkColorTile(Ref<TileObject> tile) const {
    if (!tile || !tile->isColorTile) return;
    // A single special block holds its colour twice, which makes both tests the same. The flag is
    // only set here; removing the tile is left to others.
    if (tile->colorType == colors[0] || tile->colorType == colors[1]) tile->isDeleteColor = true;
}

int LineFenceCase(PositionType direction) {
    constexpr int kBySide[] = {FenceCase::kVertical, FenceCase::kRising, FenceCase::kFalling};
    // Sides three apart share an entry: 1 and 4 both give kRising, as 4 % 3 is 1.
    return kBySide[SideOf(direction) % std::size(kBySide)];
}

bool ExposesTile(Ref<HexaObject> block) {
    switch (block->Obstacle()) {
        case ObstacleType::Lego:
        case ObstacleType::Pierrot:
        case ObstacleType::TopSpin:
        case ObstacleType::Pack: return false;
        default: return block->IsUnlayered() && !block->IsSleepingPocketBall();
    }
}

// Whatever is neither a rocket nor a Star gets the TNT's area, so pass only special blocks.
BlockList BlastOf(Ref<HexaObject> special) {
    if (IsRocket(special->Type())) return GetStripeBlocks(special);
    return special->Type() == BlockType::Star ? GetStarBlock(special) : DestroyManager::GetTriangleBlocks(special);
}

BlockList DestroyManager::GetTriangleBlocks(Ref<HexaObject> block) {
    Blast blast(block);
    // Area::kTnt has no entry for the centre, so its fences are opened separately, and the TNT
    // itself is not among the hits.
    OpenFences(block->Cell(), FenceCase::kAllAround);
    blast.HitAround(Area::kTnt);
    return blast.Hits();
}

// Lists the blocks of the same area without opening fences or marking tiles. Cells lacking a tile
// or a block are skipped.
BlockList DestroyManager::GetTriangleOnlyBlocks(Ref<HexaObject> block) {
    BlockList blocks;
    for (const Reach& reach : Area::kTnt) {
        const DataPos cell = block->Cell().Step(reach.direction);
        if (TileAt(cell) && BlockAt(cell)) blocks.push_back(BlockAt(cell));
    }
    return blocks;
}

}  // namespace frelbix
