/*
 * Takes the top from its first hit to its goal. SetState reads nowState to choose between starting
 * the spin and collecting, and EnterState changes the state, pictures and views together so that
 * they agree. Once Collect has set isFlag, further hits do nothing.
 */
#include "obstacles/top_spin_block.h"

#include "board/hexa_object.h"
#include "core/audio_manager.h"
#include "core/game_global_data.h"
#include "core/image_manager.h"
#include "destruction/destroy_manager.h"
#include "engine/draw/sprite.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "goals/goal_manager.h"
#include "obstacles/goal_flight.h"

namespace frelbix {
namespace {

constexpr int kPoints = 500;

}  // namespace

void TopSpinBlock::SetTopSpin() {
    const int state = Block()->Attr().modeIndex;
    // A modeIndex other than 0 or 1 leaves the state and the pictures as they are.
    if (state == kStill || state == kSpinning) EnterState(state);
    GuardAfterHit();
}

void TopSpinBlock::SetState() {
    if (isFlag || !Block()->IsUnlayered()) return;
    if (nowState == kStill) {
        AudioManager::PlayEffect(SoundCommon::TOP_INTRO);
        EnterState(kSpinning);
        GuardAfterHit();
    } else {
        Collect();
    }
}

void TopSpinBlock::EnterState(int state) {
    nowState = state;
    const Picture picture = ImageManager::Instance()->SpinBlock[state];
    Block()->ShowPicture(picture);
    idleImage->picture = picture;
    Block()->IdleObj->SetActive(state == kStill);
    SencondIdle->SetActive(state == kSpinning);
}

void TopSpinBlock::Collect() {
    // Set first, so that a hit arriving during the destruction below cannot collect the top twice.
    isFlag = true;
    // Tweens stop before the scale is reset, or a running one could change it again.
    Tween::KillAll(node);
    node->localScale = Vec2(1);
    DestroyManager::Instance()->DeleteImmediately(Block());
    Award(kPoints);
    ++GameGlobalData.quest_topspin_remove;
    // Without a goal slot the top still scores and counts, but has no flight or sound.
    if (!GameGlobalData.TopSpinDestinationPosition) return;

    AudioManager::PlayEffect(SoundCommon::TOP_COLLECT);
    TakeOffToGoal(Block(), "FX_TopB01",
                  {.piece = "FX_TopB02",
                   .slot = GameGlobalData.TopSpinDestinationPosition,
                   .climb = GoalManager::Instance()->anim1,
                   .reportLanding = &GoalManager::ChangeGoalTextForTopSpin});
}

}  // namespace frelbix
