// While the player hesitates, a jack-in-the-box peeks out or the pogo path lights up. A prompt disarms its clock
// when it starts, and its end or the next move arms it again.
#include "board/hexa_object.h"
#include "core/game_global_data.h"
#include "core/popup_define.h"
#include "engine/game_time.h"
#include "engine/random.h"
#include "goals/goal_manager.h"
#include "level/game_manager.h"
#include "obstacles/pierot_block.h"

namespace frelbix {
namespace {

constexpr float kJackPromptAfter = 4.2f;
constexpr float kPogoPromptAfter = 5;

bool IsPlayerIdle() {
    return GameGlobalData.INGAME_STATE == GAME_PLAY && CurrentPhase() == EventType::ReadyInput &&
           !GameGlobalData.isUseInGameItem && !GameGlobalData.isTutorial && !POPUP_DEFINE.IsDisplayed();
}

// Runs a prompt's clock for one frame. While the player is busy it only pauses.
bool IsPromptDue(bool& isArmed, float& waited, float limit) {
    if (!isArmed || !IsPlayerIdle()) return false;
    waited += Time::Delta();
    isArmed = waited <= limit;
    return !isArmed;
}

}  // namespace

void GameManager::ShowJackIdle() {
    if (!GoalManager::Instance()->hasJackCollect || !IsPromptDue(isShow, HINT_TIME, kJackPromptAfter)) return;
    if (!JackBlockList.empty()) Random::Decoration().Pick(JackBlockList)->Get<PierotBlock>()->ShowIDleAni();
}

void GameManager::resetJackIdle() {
    isShow = true;
    HINT_TIME = 0;
}

void GameManager::ShowBallRoadFX() {
    if (GameGlobalData.GAME_MODE != GAME_POGOSTIC) return;
    if (IsPromptDue(isShowPogo, HINT_TIME_POGO, kPogoPromptAfter)) ShowPogoLoad();
}

void GameManager::resetPogoFX() {
    isShowPogo = true;
    HINT_TIME_POGO = 0;
}

}  // namespace frelbix
