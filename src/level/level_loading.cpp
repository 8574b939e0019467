/*
 * Takes a level from its row to a board that is ready to play. On the first frame it clears what
 * the last level left behind, then reads a row from the numbered list or, in a test play, from the
 * editor's text. Reading gives a LevelPlan without building anything, so a bad row is refused
 * before Build touches the board. Build then spreads the plan over the managers, and the intro
 * starts. The two public loaders read and build without that opening.
 */
#include "board/global_data_manager.h"
#include "core/audio_manager.h"
#include "core/game_global_data.h"
#include "core/text_parse.h"
#include "engine/draw/text.h"
#include "engine/game_time.h"
#include "engine/node_state.h"
#include "goals/goal_manager.h"
#include "level/game_manager.h"
#include "level/game_options.h"
#include "level/game_play.h"
#include "level/level_plan.h"
#include "level/level_result.h"
#include "level/score_manager.h"
#include "level/sub_boards.h"
#include "level/test_play_stock.h"
#include "platform/log.h"
#include "services/admob_manager.h"
#include "services/network_manager.h"
#include "turn/move_manager.h"
#include "ui/ingame/ui_manager.h"

namespace frelbix {
namespace {

void ResetCounters(GameGlobals& data) {
    data.NowPlayLevelSuccess = false;
    data.NUMBER_OF_MOVES_USED = data.NUMBER_OF_SHUFFLES = data.startItemUseCount = data.pocketBallCount = 0;
    data.missCount = data.missMatchHintCount = 0;
    data.missCount1 = data.missCount2 = data.missCount3 = data.missCount4 = data.missCount5 = data.missCount6 = 0;
}

// A level that was left in mid-turn must not lock the input of the next one.
void ReleaseTurnGuards(GameGlobals& data) {
    data.isCheckingTurn = data.isDropStart = data.isUseInGameItem = data.isCheckItemTurn = data.isFinale = false;
    data.isTutorial = false;
    // Unlike the flags above, this one rests at true, which together with isTutorial being false
    // means that no tutorial is under way.
    data.isTutorialFinished = true;
    // A level left while time ran at another speed would otherwise pass that speed on.
    Time::SetScale(1);
}

// Level n is the n-th row, whatever its id.
template <class Row>
LevelPlan ReadNumbered(const std::vector<Row>& rows, int number) {
    // Numbers start at 1: with three rows, 3 reads rows[2], while 0 and 4 throw. An empty list
    // refuses every number.
    if (number < 1 || number > std::ssize(rows)) throw ParseError(fmt::format("the list has {} levels", rows.size()));
    return ReadLevel(rows[number - 1]);
}

}  // namespace

void GamePlay::OnCreate() {
    // The stock exists only in a test play; elsewhere the pointer stays null.
    if (IsTestPlay()) testPlayStock = std::make_shared<TestPlayStock>();
    GameGlobalData.CURRENT_SCENE = INGAME_SCENE;
    AdmobManager::HideBanner();
}

void GamePlay::OnDestroy() {
    testPlayStock.reset();
}

void GamePlay::OnFirstFrame() {
    ResetCounters(GameGlobalData);
    ReleaseTurnGuards(GameGlobalData);
    AudioManager::StopAll();
    SetActive(*LoadingBlocker, false);
    GameGlobalData.INGAME_STATE = GAME_START;
    SetPhase(EventType::GameStart);
    // Comes after ResetCounters, which clears the global missCount; this sets GameManager's own.
    // Without a readable option the member keeps its value.
    if (const auto misses = NumberOption("miss_count")) GameManager::Instance()->missCount = *misses;

    // A row that cannot be played is refused before it counts as a game anywhere.
    const std::optional<LevelPlan> plan = IsTestPlay() ? ReadTestPlay() : ReadMapDataToShow();
    if (!plan) return LeaveLevel();
    // The count goes up before the check, so the second, fourth and sixth plays of a session bring
    // the ad. Test plays count too, though they are not reported as started.
    if (++GameGlobalData.sessionPlayCount % 2 == 0) AdmobManager::ShowInterstitial();
    if (!IsTestPlay()) NetworkManager::Instance()->SendGameStart(GameGlobalData.NowPlayLevel);
    Build(*plan);
    StartRoutine(showBackGroundAnimation());
}

bool GamePlay::LoadMapDataToShow() {
    const std::optional<LevelPlan> plan = ReadMapDataToShow();
    // When the read fails, Build is skipped and the level that was set up before stays as it is.
    if (plan) Build(*plan);
    return plan.has_value();
}

bool GamePlay::LoadMapDataToShowTbox() {
    const int number = GameGlobalData.NowPlayTreasureLevel;
    const std::optional<LevelPlan> plan = Read(fmt::format("treasure level {}", number), [number] {
        return ReadNumbered(NetworkManager::Instance()->tBoxlevelInfoList, number);
    });
    if (plan) Build(*plan);
    return plan.has_value();
}

std::optional<LevelPlan> GamePlay::ReadMapDataToShow() {
    const int number = GameGlobalData.NowPlayLevel;
    return Read(fmt::format("level {}", number),
                [number] { return ReadNumbered(NetworkManager::Instance()->levelInfoList, number); });
}

std::optional<LevelPlan> GamePlay::ReadTestPlay() {
    // Done before the read, so the score text is hidden even if the row then turns out to be
    // unplayable.
    if (GameGlobalData.isChallenge) SetActive(*ScoreManager::Instance()->scoreText->node, false);
    return Read("the editor's level",
                [] { return ReadLevel(ReadHandOver(GameGlobalData.mapToolData, GameGlobalData.isChallenge)); });
}

std::optional<LevelPlan> GamePlay::Read(std::string_view name, const std::function<LevelPlan()>& read) {
    try {
        return read();
    } catch (const ParseError& error) {
        Log::Error("[GamePlay] Cannot play {}: {}", name, error.what());
        return std::nullopt;
    }
}

// The order matters: the board's set-up reads the mode and the moves, and the goals are counted on the board.
void GamePlay::Build(const LevelPlan& plan) {
    GameGlobalData.GAME_MODE = plan.mode;
    GameGlobalData.star_point_1 = plan.starScores[0];
    GameGlobalData.star_point_2 = plan.starScores[1];
    GameGlobalData.star_point_3 = plan.starScores[2];
    GlobalDataManager::Instance()->isStartDropBlock = plan.startsWithDrop;
    MoveManager::Instance()->moveCount = plan.moves;

    // The count goes in as the scene set it and comes back as the number that the intro later
    // branches on.
    subLevelCount = SubBoards::Instance()->Build(subLevelCount);
    GameManager::Instance()->GameStart(plan);
    SubBoards::Instance()->LineUp();

    MoveManager::Instance()->InitMoveCount();
    ScoreManager::Instance()->Init();
    // The goals are copied into the global list first, and GoalManager is set up from that list,
    // not from the plan.
    GameGlobalData.collectList = plan.goals;
    GoalManager::Instance()->Init(GameGlobalData.collectList);
    UIManager::Instance()->BotUIInit();
    UIManager::Instance()->InitPositions();
}

}  // namespace frelbix
