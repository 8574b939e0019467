// What the buttons of the developer panel do. The panel is only built with the development switch on.
#include "core/game_global_data.h"
#include "core/scene_names.h"
#include "engine/node_state.h"
#include "goals/goal_manager.h"
#include "level/game_manager.h"
#include "level/game_play.h"
#include "level/score_manager.h"
#include "match/match_manager.h"
#include "turn/hint_manager.h"
#include "turn/move_manager.h"
#include "turn/shuffle_manager.h"
#include "ui/popups/item_shop_popup.h"

namespace frelbix {
namespace {

// A button that starts a turn's steps of its own would cross those of a running turn, and neither would end.
bool IsBetweenTurns() {
    return CurrentPhase() == EventType::ReadyInput && GameGlobalData.INGAME_STATE == GAME_PLAY &&
           !GameGlobalData.isCheckingTurn && !GameGlobalData.isUseInGameItem && !GameGlobalData.isTutorial;
}

}  // namespace

// The pause button brings the panel back.
void GamePlay::ClickOff() {
    SetActive(*devObject, false);
    GameGlobalData.isCheat = false;
}

void GamePlay::PopupTest() {
    SetActive(*popupTestObj, true);
}

void GamePlay::ClosePopupTest() {
    SetActive(*popupTestObj, false);
}

void GamePlay::ClickTestItemShop(Tool tool) {
    ItemShopPopup::Instance()->CurrentItem = tool;
    POPUP_DEFINE.Add(POPUP_INGAMEITEMSHOP);
}

void GamePlay::ClickTestConnectionLost() {
    POPUP_DEFINE.Add(POPUP_CONNECTION);
}

void GamePlay::OpenItemShop(Tool tool) {
    ItemShopPopup::Instance()->CurrentItem = tool;
    ItemShopPopup::Instance()->ShowPopup();
}

void GamePlay::MClear() {
    if (!IsBetweenTurns()) return;
    GameManager& level = *GameManager::Instance();
    ScoreManager::Instance()->currentScore = GameGlobalData.star_point_3;
    HintManager::Instance()->StopHint();
    GoalManager::Instance()->colCount = {};
    level.CheckAllCol();
    level.SleepBubbleFishBlock();
    GameGlobalData.INGAME_STATE = FINALE;
    level.initGames();
}

// The displays are left alone, and the level is won when the board next settles.
void GamePlay::ClearBtn(int stars) {
    const int scores[] = {GameGlobalData.star_point_1, GameGlobalData.star_point_2, GameGlobalData.star_point_3};
    if (stars >= 1 && stars <= std::ssize(scores)) ScoreManager::Instance()->currentScore = scores[stars - 1];
    // Leftover moves would earn more stars in the finale.
    if (stars == 1) MoveManager::Instance()->moveCount = 0;
    GoalManager::Instance()->colCount = {};
    GameManager::Instance()->CheckQuest();
}

void GamePlay::FailBtn() {
    if (!IsBetweenTurns()) return;
    GameGlobalData.INGAME_STATE = GAME_FAIL;
    SetPhase(EventType::GameFailEnd);
}

void GamePlay::ReStart() {
    Scene::Load(kGameScene);
}

void GamePlay::Quit() {
    POPUP_DEFINE.POPUP_STATE = 0;
}

void GamePlay::ShuffleTest() {
    if (!IsBetweenTurns()) return;
    ShuffleManager::Instance()->InitShuffle();
}

void GamePlay::AllBlockRemove() {
    if (!IsBetweenTurns()) return;
    MatchManager::Instance()->AllBlockRemve();
}

void GamePlay::BackToMapTool() {
    Scene::Load(kEditorScene);
}

}  // namespace frelbix
