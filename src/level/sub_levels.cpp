// The camera work of a level with several boards: the intro's pan over all of them, and the move to the next.
#include "board/create_manager.h"
#include "core/audio_manager.h"
#include "core/game_global_data.h"
#include "engine/node_state.h"
#include "goals/goal_manager.h"
#include "level/game_manager.h"
#include "level/game_play.h"
#include "level/slide_manager.h"
#include "level/sub_boards.h"
#include "turn/hint_manager.h"

namespace frelbix {
namespace {

constexpr float kPanSecondsPerBoard = 1;
constexpr float kSlideSeconds = 1.5f;

std::array<Ref<Node>, 2> BoardParents() {
    return {GameManager::Instance()->BlocksObject, GameManager::Instance()->TilesObject};
}

// Where the parents stand while the board with that many before it is in view.
float ViewOf(int board) {
    return -SubBoards::kSpacing * static_cast<float>(board);
}

}  // namespace

Routine GamePlay::MoveToFirstSubLevel() {
    for (const Ref<Node>& parent : BoardParents()) LocalPosition(*parent).x = ViewOf(subLevelCount);
    co_await Seconds(0.5f);

    const float seconds = kPanSecondsPerBoard * static_cast<float>(subLevelCount);
    AudioManager::PlayEffect(SoundCommon::MAP_MOVE);
    for (const Ref<Node>& parent : BoardParents()) Tween::LocalX(parent, 0, seconds);
    co_await Seconds(seconds + 0.2f);

    SetPhase(EventType::StartSlide);
    SlideManager::Instance()->ShowSlide_GameStart();
}

// The moves, the score and the random boxes' bags carry over.
Routine GameManager::MoveLevel(int index) {
    SetPhase(EventType::GameStart);
    co_await Seconds(0.3f);

    for (const Ref<Node>& parent : BoardParents()) Tween::LocalX(parent, ViewOf(index + 1), kSlideSeconds).Ease(anim);
    const LevelPlan& plan = SubBoards::Instance()->Enter(index);
    GameGlobalData.GAME_MODE = plan.mode;
    GameGlobalData.randomColorList.clear();
    GlobalDataManager::Instance()->isStartDropBlock = plan.startsWithDrop;
    CreateManager::Instance()->ResetMakeBlockPosition();
    CreateManager::Instance()->ReMakeDropPosition(plan.tiles);
    GameGlobalData.collectList = plan.goals;
    GoalManager::Instance()->Init(GameGlobalData.collectList);
    PrepareBoard(plan);
    HintManager::Instance()->ResetHintList();
    HintManager::Instance()->isShowFirstFastHintLevel = false;
    co_await Seconds(kSlideSeconds + 0.2f);

    isSuccessStageRunning = false;
    SetPhase(EventType::ReadyToStart);
}

}  // namespace frelbix
