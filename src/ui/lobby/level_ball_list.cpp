/*
 * Fills one row of level buttons and starts the chosen level. SetItem may run many times on the
 * same row as the list recycles it, so Fill sets the state of a ball anew from the level number,
 * the player's progress and the looks held by StageManager. A press runs GotoGame, which stores
 * the level before the game scene loads.
 */
#include "ui/lobby/level_ball_list.h"

#include "core/audio_manager.h"
#include "core/game_global_data.h"
#include "core/scene_names.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/node.h"
#include "engine/widgets/button.h"
#include "services/local_data_manager.h"
#include "services/network_manager.h"
#include "ui/lobby/lobby_manager.h"
#include "ui/lobby/stage_manager.h"

namespace frelbix {

void LevelBallList::SetItem(int levelList) {
    int level = (levelList - 1) * kLevelsPerRow;
    // The increment comes first: row 3 starts from 8 and fills levels 9 to 12.
    for (const Ball& ball : balls) Fill(ball, ++level);
}

void LevelBallList::Fill(const Ball& ball, int level) {
    const Ref<StageManager> stage = StageManager::Instance();
    const int reached = LocalDataManager::Instance()->myLevel;
    const bool isLocked = level > reached;
    const bool isCleared = level < reached;

    Button& button = *ball.levelButton;
    button.node->name = "level_" + std::to_string(level);
    // The last row may be part-filled: with 10 levels, the balls for 11 and 12 are hidden.
    button.node->SetActive(level <= std::ssize(NetworkManager::Instance()->levelInfoList));
    button.interactable = !isLocked;
    // Without this a recycled button would also start the levels it showed before.
    button.onClick.DisconnectAll();
    button.onClick.Connect([this, level] { StartRoutine(GotoGame(level)); });

    const StageManager::BallLook& look = isLocked ? stage->locked : isCleared ? stage->cleared : stage->current;
    ball.face->picture = look.face;
    ball.levelText->outlineColor = look.outline;
    ball.levelText->text = std::to_string(level);
    ball.lockMark->SetActive(isLocked);
    ball.currentMark->SetActive(level == reached);
    ball.levelImage->node->SetActive(isCleared);
    // TrophyOf logs a warning when no valid trophy is saved, so it is asked only about cleared
    // levels.
    if (isCleared) ball.levelImage->picture = stage->TrophyOf(level);
}

// The wait lets the loading screen be drawn.
Routine LevelBallList::GotoGame(int level) {
    AudioManager::PlayEffect(SoundCommon::BUTTON_CLICK);
    GameGlobalData.NowPlayLevel = level;
    LobbyManager::Instance()->ShowLoading();
    co_await Seconds(0.1f);
    Scene::Load(kGameScene);
}

}  // namespace frelbix
