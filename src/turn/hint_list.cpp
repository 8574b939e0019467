/*
 * Puts one hint on the board and takes it off again. Showing it starts a looping nudge, and that
 * tween's life is also the sign that the hint is up. A pair is outlined as it stands, while a
 * match goes through OutlineShape. Stopping restores the blocks and tiles but leaves the blocker
 * alone, which HintManager::StopHint hides.
 */
#include "turn/hint_list.h"

#include <algorithm>

#include "board/create_manager.h"
#include "board/hexa_object.h"
#include "board/tile_object.h"
#include "destruction/destroy_manager.h"
#include "engine/node_state.h"
#include "turn/nudge.h"
#include "turn/tween_manager.h"

namespace frelbix {
namespace {

constexpr float kNudgeSeconds = 0.5f;

void Lift(HexaObject& block) {
    block.SetTutorialBlock();
    if (const Ref<TileObject> tile = block.Tile()) tile->SetTutorialTile();
}

void PutBack(HexaObject& block) {
    block.StopHintMotion();
    block.SetTutorialBlockInit();
    if (const Ref<TileObject> tile = block.Tile()) tile->initTutorialTile();
}

}  // namespace

void HintList::ShowHintMotion(bool isForce) {
    if (IsShown()) StopHintMotion();

    if (IsPair()) {
        for (const Ref<HexaObject>& block : hintAbleList) block->ShowHintMotion();
    } else {
        OutlineShape();
    }

    if (isForce) {
        SetActive(*DestroyManager::Instance()->BlockBlocker, true);
        for (const Ref<HexaObject>& block : hintAbleList) Lift(*block);
    }

    // swipeDirection runs from moveBlock to targetBlock, so the nudge is turned round when
    // targetBlock is the one that moves.
    const Vec2 offset = NudgeOffset(swipeDirection) * (Mover() == moveBlock ? 1.0f : -1.0f);
    tr1 = TweenManager::MoveLoop(Mover()->node, offset.x, offset.y, kNudgeSeconds);
}

// The outline goes round the cells that the shape will take: the partner's, not the one that the mover leaves. Blocks
// join their outlines by looking at the list, so the two are out of it meanwhile.
void HintList::OutlineShape() {
    std::erase(hintAbleList, moveBlock);
    std::erase(hintAbleList, targetBlock);
    for (const Ref<HexaObject>& block : hintAbleList) block->ShowHintMotion();
    Mover()->StopHintMotion();
    Partner()->ShowHintMotion();
    // Both go back in, even if only one was there before, so that a forced hint lifts both. The
    // erasing above keeps repeated calls from adding duplicates.
    hintAbleList.insert(hintAbleList.end(), {targetBlock, moveBlock});
}

void HintList::StopHintMotion() {
    tr1.Kill();
    tr1 = {};
    for (const Ref<HexaObject>& block : hintAbleList) PutBack(*block);
    PutBack(*targetBlock);
    PutBack(*moveBlock);
}

Ref<HexaObject> HintList::Mover() const {
    // Either block of a swap can complete the match: for a red hint with a blue moveBlock,
    // targetBlock is the mover.
    return IsPair() || moveBlock->Color() == color ? moveBlock : targetBlock;
}

bool HintList::IsStillPlayable() const {
    const auto isInPlace = [](Ref<HexaObject> block) { return BlockAt(block->Cell()) == block; };
    const auto canSwap = [&](Ref<HexaObject> block) {
        // A layer put on a special block spoils a pair, but not a match by colour.
        const bool isDisarmed = IsPair() && block->Attr().isSpecialBlock && !block->IsUnlayered();
        return isInPlace(block) && block->Attr().isSwapAble && !isDisarmed;
    };
    return std::ranges::all_of(hintAbleList, isInPlace) && canSwap(moveBlock) && canSwap(targetBlock) &&
           moveBlock->Cell().Step(swipeDirection) == targetBlock->Cell();
}

}  // namespace frelbix
