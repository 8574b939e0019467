/*
 * Keeps the number of moves left and feeds the two views that show it, a normal one and a warning
 * one. Spending lowers the number at once and stops at zero, while adding runs as a routine that
 * raises it step by step. Both texts are written together, so either view is right whenever it is
 * switched on. The warning's blink is held in tr1 and is killed before another starts or when the
 * count reaches zero.
 */
#include <algorithm>

#include "core/audio_manager.h"
#include "core/game_global_data.h"
#include "core/pools.h"
#include "core/saturating.h"
#include "core/timeline_manager.h"
#include "engine/draw/text.h"
#include "engine/node.h"
#include "turn/move_manager.h"
#include "turn/shuffle_manager.h"
#include "turn/swap_able_manager.h"
#include "turn/tween_manager.h"

namespace frelbix {
namespace {

constexpr int kWarningMoves = 5;
constexpr int kContinueMoves = 5;
constexpr float kPulseScale = 1.15f;
constexpr float kBeatSeconds = 0.2f;
constexpr float kSecondsPerAddedMove = 0.35f;
constexpr float kPlusLingerSeconds = 0.7f;
constexpr float kPlusDepth = -1001;

}  // namespace

void MoveManager::InitMoveCount() {
    ShowCount(moveCount);
    MoveObj->SetActive(true);
    MoveObj_5LEft->SetActive(false);
}

void MoveManager::MoveCount() {
    SpendMoves(1);

    if (GameGlobalData.INGAME_STATE == GAME_PLAY) {
        // Equality starts the warning once, on the step from 6 to 5; a range would restart the
        // blink on every later move.
        if (moveCount == kWarningMoves) ShowWarning();
        Tween::Sequence()
            .Append(Tween::Scale(MoveObj, kPulseScale, kBeatSeconds))
            .Append(Tween::Scale(MoveObj, 1, kBeatSeconds));
    }
}

void MoveManager::SpendMoves(int count) {
    moveCount = std::max(moveCount - count, 0);
    GameGlobalData.NUMBER_OF_MOVES_USED = SaturatingSum(GameGlobalData.NUMBER_OF_MOVES_USED, count);
    if (moveCount == 0) StopWarningBlink();
    ShowCount(moveCount);
}

void MoveManager::StopWarningBlink() {
    tr1.Kill();
    // The kill can land in the middle of a beat, so the scale is put back for the next blink to
    // start from normal size.
    MoveObj_5LEft->localScale = Vec2(1);
}

void MoveManager::AddMoveCount(int count) {
    StartRoutine(AddMoveShow(count));
    SetPhase(EventType::ReadyInput);
}

void MoveManager::Add3MoveCount() {
    AddMoveCount(3);
}

void MoveManager::Add5MoveCount() {
    AudioManager::PlayBGM(GameGlobalData.isTreauseLevel ? SoundCommon::INGAME_BGM_TREASURE : SoundCommon::INGAME_BGM,
                          true);
    StartRoutine(AddMoveShow(kContinueMoves));
    GameGlobalData.INGAME_STATE = GAME_PLAY;
    if (SwapAbleManager::CheckRemoveAble()) {
        SetPhase(EventType::ReadyInput);
    } else {
        ShuffleManager::Instance()->InitShuffle();
    }
}

Routine MoveManager::AddMoveShow(int count) {
    std::vector<Ref<Node>> effects;
    for (int i = 0; i < count; ++i) {
        // Raises the live counter rather than a copy, so a move spent while the count still climbs
        // is not lost.
        ShowCount(++moveCount);
        effects.push_back(GameUIPool().Spawn("FX_ItemPlusMove"));
        effects.back()->SetWorldPosition({Vec2(MoveCountText->node->WorldPosition()), kPlusDepth});
        co_await Seconds(kSecondsPerAddedMove);
    }
    // A continue from 0 ends at exactly 5, which starts the blink again after SpendMoves stopped
    // it at zero.
    if (moveCount <= kWarningMoves) ShowWarning();
    co_await Seconds(kPlusLingerSeconds);
    for (const Ref<Node>& effect : effects) GameUIPool().Despawn(effect);
}

void MoveManager::ShowCount(int count) {
    MoveCountText->text = MoveCountText_5Left->text = std::to_string(count);
}

void MoveManager::ShowWarning() {
    MoveObj->SetActive(false);
    MoveObj_5LEft->SetActive(true);
    StopWarningBlink();
    tr1 = TweenManager::MoveTextLoop(MoveObj_5LEft, kBeatSeconds);
}

}  // namespace frelbix
