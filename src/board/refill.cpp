// Blocks that chance brings: at the drop points, and out of random boxes.
#include "board/create_manager.h"
#include "board/hexa_object.h"
#include "board/hexa_object_move_controller.h"
#include "board/object_utils.h"
#include "core/audio_manager.h"
#include "core/game_global_data.h"
#include "core/game_utils.h"
#include "core/pools.h"
#include "engine/node_state.h"
#include "engine/random.h"
#include "engine/tween.h"
#include "level/game_manager.h"
#include "match/match_manager.h"
#include "platform/log.h"

namespace frelbix {
namespace {

constexpr float kBoxBurstSeconds = 0.75f;

// From the column's queue while that lasts, and then from its bag.
std::optional<DropObjectType> NextDrop(int column) {
    // The queue is used up from the front, one entry a call, while a draw from the bag leaves the
    // bag as it is. Both lists may be shorter than the board is wide, so the column is checked
    // before it is used as an index.
    GameManager& level = *GameManager::Instance();
    if (column < std::ssize(level.dropAddList) && !level.dropAddList[column].empty()) {
        auto& queue = level.dropAddList[column];
        const DropObjectType first = queue.front();
        queue.erase(queue.begin());
        return first;
    }
    if (column >= std::ssize(level.GetRandomBlockList) || level.GetRandomBlockList[column].empty()) return std::nullopt;
    return Random::Rules().Pick(level.GetRandomBlockList[column]);
}

BlockRecipe RecipeOf(const DropObjectType& drop) {
    // The level's data names a bubble as an obstacle, but on the board it is a layer around a
    // normal block of random colour.
    if (drop.obstacleType == ObstacleType::Bubble) {
        return {BlockType::Normal, ColorType::Random, ObstacleType::None, ObstacleLayerType::Bubble, drop.modeIndex};
    }
    return {drop.blockType, drop.colorType, drop.obstacleType, ObstacleLayerType::None, drop.modeIndex};
}

// Needs a randomBlockList that is not empty, which CreateRandomBlock checks first.
BlockRecipe DrawBoxContent(ColorType color) {
    GameManager& level = *GameManager::Instance();
    Random& random = Random::Rules();
    RandomObject& outcome = random.Pick(level.randomBlockList);
    // The entry itself is changed, and keeps a slanted direction for the rest of the level.
    if (outcome.blockType == BlockType::Stripe1) outcome.blockType = random.Pick(kRocketTypes);

    BlockRecipe recipe{outcome.blockType, color, outcome.obstacleType, outcome.obstacleLayrtType, outcome.modeIndex};
    // For a content without an obstacle, a drawn layer replaces the one that the entry names.
    if (outcome.obstacleType == ObstacleType::None && !level.randomLayerList.empty()) {
        recipe.obstacleLayerType = random.Pick(level.randomLayerList);
    }
    return recipe;
}

std::string BoxBurst(ColorType color) {
    if (color == ColorType::Purple) return "FX_RandomBox_PP";
    return GameUtils::ColorVariant("FX_RandomBox_", IsRealColor(color) ? color : ColorType::Blue);
}

}  // namespace

void CreateManager::MakeNormalBlock_Re(DataPos cell) {
    const std::optional<DropObjectType> drop = NextDrop(cell.VisualColumn());
    // AddUnique lets the warning through only once for a drop point, however often it comes up
    // empty.
    if (!drop && AddUnique(barrenDropPoints, cell)) {
        Log::Warning("[CreateManager] the drop point ({}, {}) has nothing to drop", cell.x, cell.y);
    }
    const Ref<HexaObject> block = drop ? SpawnBlocks(cell, RecipeOf(*drop)) : nullptr;
    if (!block) return;

    Tween::KillAll(block->node);
    // SpawnBlocks has filed the block at the cell itself; only its picture starts one cell higher
    // and falls in.
    LocalPosition(*block->node) = {ObjectUtils::GetPos(cell.Step(PositionType::Top)), 0};
    block->hexaObjectMoveController->SetTargetSlot(cell);
}

void CreateManager::CreateRandomBlock(DataPos cell, ColorType colorType) {
    if (GameManager::Instance()->randomBlockList.empty()) {
        // With nothing to draw from, the box leaves a block of its colour, without the count, the
        // sound or the burst.
        SpawnBlocks(cell, {.colorType = colorType});
        return;
    }
    const BlockRecipe content = DrawBoxContent(colorType);
    const Ref<HexaObject> block = SpawnBlocks(cell, content);
    // This block appears in place and never lands, so its cell must be reported here for a match
    // to be found. Obstacles, slime and grass are left out.
    if (block && content.obstacleType == ObstacleType::None && !block->IsSlime() && !block->IsGrass()) {
        MatchManager::Instance()->AddChangedPosition(cell);
    }

    // Counts the colour that the box was given, whatever came out of it.
    GameGlobalData.CountColorRemoved(colorType);
    AudioManager::PlayEffect(SoundCommon::RANDOM_BOX);
    CollectEffectPool().SpawnFor(kBoxBurstSeconds, BoxBurst(colorType), ObjectUtils::GetPosFX(cell));
}

}  // namespace frelbix
