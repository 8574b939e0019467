/*
 * Reads the board once into flat arrays indexed by cell number, so that a search needs no further
 * look at the registry. The real board takes two passes, first tiles and pieces, then open sides,
 * because a side depends on the tiles of both cells. A given layout skips the registry and leaves
 * every side of its cells open.
 */
#include "match/board_snapshot.h"

#include "board/global_data_manager.h"
#include "board/hexa_object.h"
#include "board/tile_object.h"

namespace frelbix {
namespace {

Piece PieceOf(HexaObject& block) {
    const HexaObjectAttribute& attributes = block.Attr();
    const BlockType type = attributes.blockType;
    const bool isUnlayered = IsUnlayered(attributes.obstacleLayerType);
    const bool isActiveBall = attributes.obstacleType == ObstacleType::PocketBall && !block.IsSleepingPocketBall();

    Piece piece{&block, attributes.colorType, attributes.isRemoveAble, attributes.isSwapAble};
    piece.isPlain = type == BlockType::Normal || isActiveBall;
    piece.isWild = type == BlockType::Rainbow && isUnlayered;
    // A rocket under a layer is not special here but still counts as a wild partner below, where
    // only its kind is tested.
    piece.isSpecial = attributes.isSpecialBlock && isUnlayered;
    piece.isCombinable = piece.isSpecial && IsSpecial(type);
    // A wild block in a bubble has no colour to lend, so swapping another wild block with it misses.
    piece.isWildPartner = piece.isPlain || piece.isWild || (IsSpecial(type) && type != BlockType::Rainbow);
    return piece;
}

}  // namespace

BoardSnapshot::BoardSnapshot() {
    const GlobalDataManager& registry = *GlobalDataManager::Instance();
    const TileObject* tiles[Hex::kCellCount] = {};
    occupied.reserve(kBoardColumns * kBoardHalfRows);

    for (const DataPos pos : CellsByColumn()) {
        const Hex::Cell cell = Hex::CellAt(pos);
        tiles[cell] = registry.TileDataList.At(pos).Get();
        HexaObject* block = registry.BlockDataList.At(pos).Get();
        // The tile is kept even without a block, so a side towards an empty tile can be open;
        // CanSwap still refuses it, as an empty piece is not swappable.
        if (!tiles[cell] || !block) continue;
        pieces[cell] = PieceOf(*block);
        occupied.push_back(cell);
    }

    for (const Hex::Cell cell : occupied) {
        for (int side = 0; side < kSideCount; ++side) {
            // Margin cells have no tile: position (0, 0) is cell 60, its top neighbour is 45, and
            // that side stays closed.
            const TileObject* neighbour = tiles[cell + Hex::kSides[side]];
            openSides[cell][side] = neighbour && !tiles[cell]->isFence[side] && !neighbour->isFence[OppositeSide(side)];
        }
    }
}

BoardSnapshot::BoardSnapshot(const std::map<Hex::Cell, Piece>& layout) {
    // The map is sorted by cell number, so Occupied() runs in that order here and not by column.
    for (const auto& [cell, piece] : layout) {
        pieces[cell] = piece;
        std::ranges::fill(openSides[cell], true);
        occupied.push_back(cell);
    }
}

BlockList BoardSnapshot::BlocksAt(const Hex::Cells& cells) const {
    BlockList blocks;
    blocks.reserve(cells.size());
    for (const Hex::Cell cell : cells) blocks.push_back(pieces[cell].block);
    return blocks;
}

}  // namespace frelbix
