#include "obstacles/pierot_block.h"

#include "board/hexa_object.h"
#include "board/object_utils.h"
#include "core/audio_manager.h"
#include "core/game_global_data.h"
#include "core/pools.h"
#include "engine/node_state.h"
#include "engine/timer.h"
#include "goals/goal_manager.h"
#include "level/game_manager.h"
#include "obstacles/goal_flight.h"

namespace frelbix {
namespace {

constexpr int kPoints = 300;
// A jack is guarded only until its hit has been counted, so that a quick cascade can hit it again.
constexpr float kCountSeconds = 0.2f;
constexpr float kPopSeconds = 0.617f;
constexpr float kPromptSeconds = 1;

}  // namespace

void PierotBlock::SetState() {
    if (std::exchange(isFlag, true)) return;
    AudioManager::PlayEffect(SoundCommon::JACK_INTHE_BOX);
    ++GameGlobalData.quest_jack_remove;
    CollectEffectPool().SpawnFor(kPopSeconds, "FX_JackInTheBoxA", ObjectUtils::GetPosCollectFX(Block()->Cell()));

    Timer::After(kCountSeconds, [this] {
        isFlag = false;
        CountForGoals();
        GameManager::Instance()->SettleIfWon();
    });
    Timer::After(kPopSeconds, [this] {
        Release();
        if (GameGlobalData.PierrotDestinationPosition) SendToGoal();
        GameManager::Instance()->SettleIfWon();
    });
}

void PierotBlock::SendToGoal() const {
    Award(kPoints);
    // The head rides above its node, as it did above the box.
    FlyToGoal(Block(), {.piece = "FX_JackInTheBoxB",
                        .slot = GameGlobalData.PierrotDestinationPosition,
                        .aimBelowSlot = 1,
                        .climb = GoalManager::Instance()->anim1,
                        .reportLanding = &GoalManager::ChangeGoalTextForJack});
}

void PierotBlock::ShowIDleAni() {
    const Ref<HexaObject> block = Block();
    SetActive(*block->IdleObj, false);
    SetActive(*block->ReadyAnimationObj, true);
    AudioManager::PlayEffect(SoundCommon::JACK_IDLE);
    Timer::After(kPromptSeconds, [block] {
        // A hit may have ended the prompt already.
        if (IsActive(*block->ReadyAnimationObj)) {
            SetActive(*block->IdleObj, true);
            SetActive(*block->ReadyAnimationObj, false);
        }
        GameManager::Instance()->resetJackIdle();
    });
}

}  // namespace frelbix
