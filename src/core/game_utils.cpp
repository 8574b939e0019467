/*
 * Turns numbers, durations and reward counts into display text, and switches the blocker or
 * loading object of the scene in play. The time formatters nest: SecToDHMS splits off whole days,
 * MakeHourTimeString adds the seconds, and SecToHM writes hours and minutes.
 */
#include "core/game_utils.h"

#include <fmt/format.h>

#include "core/game_global_data.h"
#include "engine/node_state.h"
#include "level/game_manager.h"
#include "level/game_play.h"
#include "ui/lobby/lobby_manager.h"

namespace frelbix {
namespace {

using namespace GameConstant;

}  // namespace

std::string GameUtils::ColorVariant(std::string_view effect, ColorType color) {
    return fmt::format("{}{}", effect, EffectLetter(color));
}

void GameUtils::ShowPopupBlocker(bool bShow) {
    // The conditional evaluates just the chosen side, so the other scene's manager is not looked
    // up, and so not made, by this call.
    SetActive(*(IsLobbyScene() ? LobbyManager::Instance()->PopupBlocker : GameManager::Instance()->popUpBlocker),
              bShow);
}

void GameUtils::ShowLoading(bool bShow) {
    SetActive(*(IsLobbyScene() ? LobbyManager::Instance()->LoadingObject : GamePlay::Instance()->LoadingBlocker),
              bShow);
}

bool GameUtils::IsLobbyScene() {
    return GameGlobalData.CURRENT_SCENE == LOBBY_SCENE;
}

std::string GameUtils::SetCommaText(int num) {
    std::string text = std::to_string(num);
    const int firstDigit = num < 0 ? 1 : 0;
    // Works leftwards so that earlier commas do not shift later places: 1234567 gets one at 4,
    // then at 1. For -123456 it stops at 1, which avoids "-,123,456". The signed size lets short
    // numbers start below zero and skip the loop.
    for (auto at = std::ssize(text) - 3; at > firstDigit; at -= 3) text.insert(at, ",");
    return text;
}

std::string GameUtils::MakeHourTimeString(int seconds) {
    return fmt::format("{}:{:02}", SecToHM(seconds), seconds % ONE_MINUTE);
}

std::string GameUtils::SecToDHMS(int seconds) {
    const std::string rest = MakeHourTimeString(seconds % ONE_DAY);
    return seconds < ONE_DAY ? rest : fmt::format("{}D {}", seconds / ONE_DAY, rest);
}

std::string GameUtils::SecToHM(int seconds) {
    return fmt::format("{:02}:{:02}", seconds / ONE_HOUR, seconds % ONE_HOUR / ONE_MINUTE);
}

std::string GameUtils::RewardCountToString(int rewardCount) {
    // With half an hour as the limit, 1799 gives "x1799", 1800 "30min" and 5400 "1hr", as the
    // division drops the remainder.
    if (rewardCount < ONE_HOUR / 2) return fmt::format("x{}", rewardCount);
    if (rewardCount < ONE_HOUR) return fmt::format("{}min", rewardCount / ONE_MINUTE);
    return fmt::format("{}hr", rewardCount / ONE_HOUR);
}

}  // namespace frelbix
