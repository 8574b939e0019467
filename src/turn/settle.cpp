// The settle step, which decides what follows once the board is at rest, and the level controller's reactions to the
// turn's phases. Several phases may be set within one step; the observers see only the last.
#include <algorithm>

#include "board/create_manager.h"
#include "board/hexa_object.h"
#include "core/game_global_data.h"
#include "goals/goal_manager.h"
#include "level/game_manager.h"
#include "level/game_play.h"
#include "level/score_manager.h"
#include "match/match_manager.h"
#include "obstacles/pierot_block.h"
#include "obstacles/pogo_start_block.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "services/network_manager.h"
#include "turn/drop_manager.h"
#include "turn/hint_manager.h"
#include "turn/input_manager.h"
#include "turn/move_manager.h"
#include "turn/shuffle_manager.h"
#include "turn/swap_able_manager.h"
#include "ui/ingame/tutorial_manager.h"
#include "ui/ingame/ui_manager.h"

namespace frelbix {
namespace {

constexpr int kPunchGunHintMoves = 5;
constexpr int kGoldStars = 3;

void FailIfOutOfMoves() {
    if (MoveManager::Instance()->moveCount > 0) return;
    if (!ShuffleManager::Instance()->isShuffle()) return SetPhase(EventType::Shuffle_Fail);
    if (GameGlobalData.INGAME_STATE != GAME_FAIL) SetPhase(EventType::GameFailEnd);
    GameGlobalData.INGAME_STATE = GAME_FAIL;
}

// A replay counts only if the player's ranking entry shows that the level had no gold yet.
bool IsFirstGoldTrophy() {
    const Ref<NetworkManager> server = NetworkManager::Instance();
    const int level = GameGlobalData.NowPlayLevel;
    if (ScoreManager::Instance()->currentScore < GameGlobalData.star_point_3 || !server->userInfo) return false;
    if (level == server->userInfo->game_level) return true;
    if (level < 1 || level > std::ssize(server->levelInfoList)) return false;

    const auto& ranking = server->levelInfoList[level - 1].ranking;
    const auto own = std::ranges::find(ranking, server->userInfo->vs_uid, &GameRank_Json::vs_uid);
    return own != ranking.end() && own->star_point < kGoldStars;
}

void ShowTutorialOrBoosters(GameManager& game) {
    if (TutorialManager::Instance()->CheckInGameTutotrial(GameGlobalData.NowPlayLevel)) return;
    GameGlobalData.isTutorial = false;
    GameGlobalData.isTutorialFinished = true;
    if (game.IsBoosterQueued()) game.CheckingBoostItems();

    const Ref<GamePlay> play = GamePlay::Instance();
    if (play->isWendraMission1 && ThePlatform().device->IsNetworkReachable()) play->isWendraMission1 = false;
}

void OfferPunchGun(GameManager& game) {
    const Ref<UIManager> toolBar = UIManager::Instance();
    const auto& user = NetworkManager::Instance()->userInfo;
    const bool isDue = !game.isShowPunchAni && MoveManager::Instance()->moveCount <= kPunchGunHintMoves && user &&
                       user->game_level >= GameGlobalData.Ingame_Item_inducement_level;
    if (isDue) game.isShowPunchAni = true;
    if (isDue || toolBar->isShowAni) toolBar->ShowPunchGunAnimation();
}

void PrepareForInput(GameManager& game) {
    game.ComboCount = 0;
    if (GameGlobalData.mapToolData.empty()) {
        ShowTutorialOrBoosters(game);
        OfferPunchGun(game);
    }
    if (GameGlobalData.GAME_MODE == GAME_POGOSTIC && std::exchange(game.isPogoMove, false)) {
        game.StartRoutine(game.ShowLoadEffect());
    }
    const Ref<HintManager> hints = HintManager::Instance();
    if (hints->isFirstSpecialXSpecail) hints->CheckSpecialXSpecial();
}

void BeginEnding(GameManager& game) {
    game.SleepBubbleFishBlock();
    GameGlobalData.INGAME_STATE = FINALE;
    HintManager::Instance()->StopHint();
    game.SettingFinaleDropMode();
    game.StartRoutine(game.SuccessProcessRoutine());
}

void BeginPlay(GameManager& game) {
    GameGlobalData.INGAME_STATE = GAME_PLAY;
    game.isFirstCheck = true;
}

void WakeObstacles(const GameManager& game) {
    if (GameGlobalData.GAME_MODE == GAME_POGOSTIC && game.pogoObject)
        game.pogoObject->Get<PogoStart_Block>()->StartPogo();
    if (!GoalManager::Instance()->hasJackCollect) return;
    for (const Ref<HexaObject>& jack : game.JackBlockList) jack->Get<PierotBlock>()->ShowIDleAni();
}

}  // namespace

void GameManager::initGames() {
    if (std::exchange(GlobalDataManager::Instance()->isStartDropBlock, false) && isDropBlock()) {
        DropManager::Instance()->DropStart();
        BeginPlay(*this);
    } else if (GoalManager::Instance()->isMissionSuccess()) {
        BeginEnding(*this);
    } else if (!isFirstCheck) {
        BeginPlay(*this);
        MatchManager::Instance()->AllMatchCheck();
        WakeObstacles(*this);
        FailIfOutOfMoves();
    } else if (GameGlobalData.GAME_MODE != GAME_POGOSTIC) {
        FinishTurn(true);
    } else if (!isPogoClear) {
        CheckPogoStick();
    }
}

void GameManager::FinishTurn(bool moveBunnies) {
    if (SwapAbleManager::CheckRemoveAble()) {
        SetPhase(EventType::ReadyInput);
        CheckingBoostItems();
        if (moveBunnies && !GameGlobalData.isCheckItemTurn) CheckBunnyMove();
        GameGlobalData.isCheckItemTurn = false;
        CheckBubbleFish();
        // A special block in a bubble combines with no other, so a shot may have taken the last move.
        if (GameGlobalData.isCheckingTurn && !SwapAbleManager::CheckRemoveAble())
            ShuffleManager::Instance()->InitShuffle();
    } else {
        ShuffleManager::Instance()->InitShuffle();
    }
    FailIfOutOfMoves();
}

// A jack's count and points come with its pop, which may be after the turn that hit it has settled. A level that they
// win ends as one won by a move: by way of the settle step, which closes the board.
void GameManager::SettleIfWon() {
    if (CurrentPhase() != EventType::ReadyInput || GameGlobalData.INGAME_STATE != GAME_PLAY) return;
    // A tool that is still at work settles the turn itself when it is done.
    if (InputManager::Instance()->isItemActive || !GoalManager::Instance()->isMissionSuccess()) return;
    SetPhase(EventType::CheckMatch_End);
}

bool GameManager::isDropBlock() const {
    return std::ranges::any_of(BoardCellsByRow(), [](DataPos cell) { return TileAt(cell) && !BlockAt(cell); });
}

void GameManager::OnPhaseChanged(EventType phase) {
    switch (phase) {
        case EventType::ReadyToStart:
        case EventType::Shuffle_End: initGames(); break;
        case EventType::ReadyInput: PrepareForInput(*this); break;
        case EventType::Swap_Start: UIManager::Instance()->StopPunchGunAnimation(); break;
        case EventType::GameSuccessEnd:
            if (IsFirstGoldTrophy()) ++GameGlobalData.quest_gold_trophy;
            StartRoutine(ShowClearPopup());
            break;
        case EventType::GameFailEnd: StartRoutine(ShowContinuePopup()); break;
        case EventType::Shuffle_Fail:
            GameGlobalData.INGAME_STATE = GAME_FAIL;
            StartRoutine(ShowNoMoreMatch());
            break;
        default: break;
    }
}

}  // namespace frelbix
