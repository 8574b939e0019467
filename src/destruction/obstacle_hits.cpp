/*
 * Sends a hit to the component that fits the block's obstacle type; the second entry point handles
 * a repeated hit and falls back to the first for kinds without a rule of their own.
 */
#include "destruction/obstacle_hits.h"

#include "board/hexa_object.h"
#include "obstacles/bubble_fish_block.h"
#include "obstacles/cushion_block.h"
#include "obstacles/jandi_block.h"
#include "obstacles/lego_block.h"
#include "obstacles/pierot_block.h"
#include "obstacles/top_spin_block.h"

namespace frelbix {

void HitObstacle(Ref<HexaObject> block) {
    switch (block->Obstacle()) {
        case ObstacleType::Lego: block->Get<Lego_Block>()->SetState(false); break;
        case ObstacleType::TopSpin: block->Get<TopSpinBlock>()->SetState(); break;
        case ObstacleType::Cushion: block->Get<Cushion_Block>()->SetState(); break;
        case ObstacleType::Pierrot: block->Get<PierotBlock>()->SetState(); break;
        case ObstacleType::BubbleFish_L:
        case ObstacleType::BubbleFish_R: block->Get<BubbleFish_Block>()->SetState(); break;
        default:
            // Grass is asked for through IsGrass, not the obstacle type, so it is tested only
            // after the cases above have failed.
            if (block->IsGrass()) block->Get<Jandi_Block>()->SetState();
    }
}

void HitObstacleAgain(Ref<HexaObject> block) {
    // The layer is tested first, so a layered obstacle loses only its layer and its own state
    // stays as it was.
    if (block->HasPeelableLayer()) {
        block->SetLayerDelete();
    } else if (block->Obstacle() == ObstacleType::Lego) {
        block->Get<Lego_Block>()->SetState(true);
    } else if (IsBubbleFish(block->Obstacle())) {
        block->Get<BubbleFish_Block>()->isTwiceBubble = true;
    } else if (block->Obstacle() != ObstacleType::Cushion) {
        HitObstacle(block);
    }
}

}  // namespace frelbix
