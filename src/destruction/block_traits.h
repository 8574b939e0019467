// The questions about a block that the passes, the blasts and the pairs all ask.
#pragma once

#include "board/hexa_object.h"
#include "core/pools.h"

namespace frelbix {

// A block that is back in the pool can still be read, and may still stand on a list.
inline bool IsOutOfPool(Ref<HexaObject> block) {
    return BlockPool().IsSpawned(block->node);
}

// Nothing takes it. Under a layer it is a target like any other, for the layer's sake.
inline bool IsInactivePocketBall(Ref<HexaObject> block) {
    return block->IsSleepingPocketBall() && block->IsUnlayered();
}

// No pass destroys these.
inline bool IsUntouchable(Ref<HexaObject> block) {
    return IsPogoStick(block->Obstacle()) || IsInactivePocketBall(block);
}

// It survives every blast.
inline bool IsBareWildBlock(Ref<HexaObject> block) {
    return block->Type() == BlockType::Rainbow && block->IsUnlayered();
}

// Takes those off a list of hit blocks, and their marks off them.
inline void SpareWildBlocks(BlockList& hits) {
    for (const Ref<HexaObject>& block : hits) {
        if (IsBareWildBlock(block)) block->InitBlock();
    }
    std::erase_if(hits, IsBareWildBlock);
}

// It is hit, and shields the cells behind it from a line.
inline bool IsStoppingCushion(Ref<HexaObject> block) {
    return block->Obstacle() == ObstacleType::Cushion && block->IsUnlayered();
}

}  // namespace frelbix
