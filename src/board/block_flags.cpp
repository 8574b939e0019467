/*
 * Works out what may be done with a block, in two steps. OfKind picks one of four fixed sets of
 * flags, WriteTo copies a set into the block's attributes, and RestrictByLayer then clears what
 * the layer forbids. The last step never grants anything, so the flags of the kind have to be
 * written before it.
 */
#include "board/block_flags.h"

#include "board/hexa_object_attribute.h"

namespace frelbix {
namespace {

constexpr BlockFlags kPlain{.isRemovable = true, .isMovable = true, .isShufflable = true};
constexpr BlockFlags kSpecial{.isSpecial = true, .isRemovable = true, .isMovable = true};
constexpr BlockFlags kLoose{.isMovable = true};
constexpr BlockFlags kFixed;

}  // namespace

// The block type decides before the obstacle type: a Normal block is plain even if it carries
// Lego, which alone would give kFixed.
BlockFlags BlockFlags::OfKind(const HexaObjectAttribute& block) {
    if (block.blockType == BlockType::Normal) return kPlain;
    if (block.blockType == BlockType::Rainbow) return kSpecial;

    using enum HexaObjectDefine::ObstacleType;
    switch (block.obstacleType) {
        case RandomBox: return kPlain;
        case TopSpin:
        case Cushion: return kLoose;
        case PocketBall:
        case Lego:
        case Pierrot:
        case PogoStick_Start:
        case PogoStick_End:
        case Pack:
        case BubbleFish_L:
        case BubbleFish_R:
        case BubbleFish_Sleep: return kFixed;
        default: return kSpecial;
    }
}

void BlockFlags::WriteTo(HexaObjectAttribute& block) const {
    block.isSpecialBlock = isSpecial;
    block.isRemoveAble = isRemovable;
    block.isSwapAble = block.isDropAble = isMovable;
    block.isShuffleAble = isShufflable;
}

void RestrictByLayer(HexaObjectAttribute& block) {
    const ObstacleLayerType layer = block.obstacleLayerType;
    if (IsGrass(layer)) return kFixed.WriteTo(block);
    if (IsRope(layer) || IsSlime(layer)) block.isSwapAble = block.isDropAble = block.isShuffleAble = false;
    if (IsSlime(layer)) block.isRemoveAble = false;
}

}  // namespace frelbix
