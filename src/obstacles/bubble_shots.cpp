// At the end of a turn the fish that were hit shoot. With a bubble goal they make no more than it still needs.
#include <algorithm>

#include "board/create_manager.h"
#include "board/hexa_object.h"
#include "engine/random.h"
#include "goals/goal_manager.h"
#include "level/game_manager.h"
#include "obstacles/bubble_fish_block.h"

namespace frelbix {
namespace {

bool CanTakeBubble(Ref<HexaObject> block) {
    return block->IsUnlayered() &&
           (block->Type() == BlockType::Normal || block->Attr().isSpecialBlock ||
            block->Obstacle() == ObstacleType::RandomBox || block->Obstacle() == ObstacleType::PocketBall);
}

}  // namespace

void GameManager::CheckBubbleFish() {
    // A shot can put all fish to sleep, which empties the list.
    for (std::size_t i = 0; i < BubbleFishObject.size(); ++i) {
        const Ref<BubbleFish_Block> fish = BubbleFishObject[i]->Get<BubbleFish_Block>();
        if (fish->isReadyToShot) fish->ShootBubble();
    }
    makeBubbleCount = 0;
}

void GameManager::ChangeBubble(int idx, Ref<HexaObject> startBlock) {
    const GoalManager& goals = *GoalManager::Instance();
    BlockList candidates = GetChanageBubbleAbleBlocks();
    // The list shrinks as the tries count up, so one shot takes about half of the candidates at most.
    for (int attempt = 0; attempt < idx && attempt < std::ssize(candidates); ++attempt) {
        if (goals.hasBubbleCollect && GetBubbleCount() >= goals.bubbleCollectCount) {
            SleepBubbleFishBlock();
            return;
        }
        const Ref<HexaObject> target = Random::Rules().Pick(candidates);
        target->ChangeBubble(startBlock);
        RemoveFirst(candidates, target);
        startBlock->Get<BubbleFish_Block>()->ShootAnimation();
    }
}

BlockList GameManager::GetChanageBubbleAbleBlocks() const {
    BlockList blocks = BoardBlocksByRow();
    std::erase_if(blocks, std::not_fn(CanTakeBubble));
    return blocks;
}

int GameManager::GetBubbleCount() const {
    return static_cast<int>(std::ranges::count_if(BoardBlocksByRow(), &HexaObject::IsBubble));
}

void GameManager::SleepBubbleFishBlock() {
    for (const Ref<HexaObject>& fish : std::exchange(BubbleFishObject, {})) fish->Get<BubbleFish_Block>()->SetSleep();
}

void GameManager::CheckBubbleFishSleep() {
    if (GetBubbleCount() >= GoalManager::Instance()->bubbleCollectCount) SleepBubbleFishBlock();
}

}  // namespace frelbix
