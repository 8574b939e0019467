/*
 * Takes blocks off the board one at a time, or hits them when they are covered or fixed. The
 * destroy pass feeds its gathered blocks to DestroyBlock, while the two DeleteImmediately methods
 * remove a block at once. Both ways meet in ShowDestroyEffectAndDespawnBlock, which gives the node
 * back to the pool. A gathered block that DeleteImmediately1 has already despawned waits in
 * `uncountedBlocks`, so that DestroyBlock can still count it and pass its hit on.
 */
#include "board/create_manager.h"
#include "board/object_utils.h"
#include "board/tile_object.h"
#include "core/audio_manager.h"
#include "core/game_global_data.h"
#include "core/game_utils.h"
#include "destruction/block_traits.h"
#include "destruction/destroy_manager.h"
#include "destruction/obstacle_hits.h"
#include "goals/goal_manager.h"
#include "level/game_manager.h"
#include "obstacles/pocket_block.h"

namespace frelbix {
namespace {

constexpr float kCrushSeconds = 1.0f;
constexpr float kBriefCrushSeconds = 0.5f;

void ShowCrush(Ref<HexaObject> block, float seconds) {
    // The effect's name is built from a colour, so a block without a real one is crushed in blue.
    const ColorType color = IsRealColor(block->Color()) ? block->Color() : ColorType::Blue;
    EffectPool().SpawnFor(seconds, GameUtils::ColorVariant("FX_BlockCrush", color),
                          ObjectUtils::GetPosFX(block->Cell()));
}

void CountForGoals(Ref<HexaObject> block) {
    if (block->Obstacle() == ObstacleType::PocketBall) {
        block->Get<Pocket_Block>()->DeleteEffectPocketBall();
    } else {
        GoalManager::Instance()->CollectCheck(block->Type(), block->Color(), block->Obstacle(), block);
    }
}

void TakeOffBoard(Ref<HexaObject> block) {
    BlockPool().Despawn(block->node);
    CreateManager::Instance()->DeleteBlockData(block);
}

void PutPogoStickOn(DataPos cell) {
    GameManager::Instance()->pogoObject = CreateManager::Instance()->SpawnBlocks(
        cell, {.blockType = BlockType::Blank, .obstacleType = ObstacleType::PogoStick_Start, .isObstacle = true});
}

}  // namespace

void DestroyManager::DestroyBlock(Ref<HexaObject> block) {
    if (!block || block->isFlag || block->isDeleting) return;
    // A despawned block gets through only if it is listed as uncounted, and it loses that entry
    // here, so it cannot be counted twice.
    if (!IsOutOfPool(block) && !RemoveFirst(uncountedBlocks, block)) return;
    block->InitBlock();

    if (block->HasPeelableLayer()) {
        block->SetLayerDelete();
    } else if (block->Attr().isRemoveAble) {
        block->GotoDelete();
        CountForGoals(block);
        CheckTileObject(block);
        // Does nothing for an uncounted block, whose node is already back in the pool: only its
        // goals, tile and neighbours are still due.
        ShowDestroyEffectAndDespawnBlock(block, true);
        DeleteBlock_LogicEffect(block);
        // Comes last because the new block goes into the cell that the box has just left.
        if (block->Obstacle() == ObstacleType::RandomBox) RevealRandomBox(block);
    } else if (block->Obstacle() == ObstacleType::PogoStick_Start) {
        TakeOffBoard(block);
    } else {
        HitObstacle(block);
    }
}

// The pool may answer with any object that was given back, also one that is still listed from its last life.
void DestroyManager::RevealRandomBox(Ref<HexaObject> box) {
    const DataPos cell = box->Cell();
    // Settles the uncounted blocks before the pool can hand one of them out again. The loop walks
    // a copy, since DestroyBlock takes entries off the list itself.
    for (const Ref<HexaObject>& block : BlockList(uncountedBlocks)) DestroyBlock(block);

    ++GameGlobalData.quest_random_remove;
    CreateManager::Instance()->CreateRandomBlock(cell, box->Color());
    // If the new block reuses an object that the pass has yet to reach, that old entry would
    // destroy it straight away.
    std::erase(_deleteList, BlockAt(cell));
}

void DestroyManager::DeleteBlock_LogicEffect(Ref<HexaObject> block) {
    // Gather sets `isAround` only in passes that ask for it, so the blocks of other passes leave
    // their neighbours alone.
    if (block->Obstacle() == ObstacleType::Lego || !block->Attr().isAround) return;
    for (const DataPos cell : ObjectUtils::GetAroundPositionList(block->Cell())) {
        const Ref<HexaObject> neighbour = BlockAt(cell);
        if (!neighbour) continue;
        if (neighbour->IsSlime()) {
            neighbour->SetLayerDelete();
        } else {
            HitObstacle(neighbour);
        }
    }
}

void DestroyManager::CheckTileObject(Ref<HexaObject> block) {
    // A block whose `isRemoveTile` is false spares its tile this once: the call sets the flag, and
    // the next one goes through.
    const bool isSparedOnce = !std::exchange(block->isRemoveTile, true);
    const ObstacleType kind = block->Obstacle();
    if (isSparedOnce || kind == ObstacleType::TopSpin || kind == ObstacleType::Cushion || kind == ObstacleType::Pack) {
        return;
    }
    const Ref<TileObject> tile = block->Tile();
    if (!tile || tile->Type() == TileType::Tile_Normal) return;
    if (block->Type() == BlockType::Rainbow) tile->isDeleteColor = true;
    tile->SetSandTile(block->deletColorType, block->isDeleteColorTile);
}

void DestroyManager::DeleteImmediately(Ref<HexaObject> block) {
    // The points are worked out from the list later, so what is taken off it here is added back
    // there: of 5 bare blocks with one taken early, 4 + 1 still score.
    blocksTakenEarly += static_cast<int>(std::erase(_deleteList, block));
    CountForGoals(block);
    CheckTileObject(block);
    block->InitBlock();
    ShowDestroyEffectAndDespawnBlock(block, true);
}

void DestroyManager::DeleteImmediately1(Ref<HexaObject> block) {
    // As a plain block the box gets the normal crush effect, and DestroyBlock will not reveal
    // anything in its cell when it counts it later.
    if (block->Obstacle() == ObstacleType::RandomBox) {
        block->Attr().obstacleType = ObstacleType::None;
        block->Attr().blockType = BlockType::Normal;
    }
    // The block also stays on `_deleteList`, where it still adds to the chain's points.
    if (Contains(_deleteList, block)) uncountedBlocks.push_back(block);
    block->InitBlock();
    ShowDestroyEffectAndDespawnBlock(block, true);
}

void DestroyManager::ShowDestroyEffectAndDespawnBlock(Ref<HexaObject> block, bool isEffect) {
    if (!IsOutOfPool(block)) return;
    if (block->Obstacle() == ObstacleType::PocketBall) GameManager::Instance()->SetPoketIndex();
    if (isEffect && block->Obstacle() != ObstacleType::RandomBox) {
        GameGlobalData.CountColorRemoved(block->Color());
        AudioManager::PlayEffect(SoundCommon::DESTROY_BLOCK);
        ShowCrush(block, kCrushSeconds);
    }
    TakeOffBoard(block);
    // The flag is cleared as it is read, so the pooled object does not carry it into its next
    // life. The stick follows once the cell's old block is gone.
    if (std::exchange(block->Attr().isChangePogo, false)) PutPogoStickOn(block->Cell());
}

void DestroyManager::ShowDestroyEffectOnly(Ref<HexaObject> block) {
    if (IsOutOfPool(block)) ShowCrush(block, kBriefCrushSeconds);
}

}  // namespace frelbix
