#include "core/game_utils.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/game_global_data.h"
#include "core/image_manager.h"
#include "engine/game_time.h"
#include "engine/node_state.h"
#include "level/game_manager.h"
#include "level/game_play.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "services/network_manager.h"
#include "ui/lobby/lobby_manager.h"

namespace frelbix {
namespace {

using namespace GameConstant;
using namespace std::chrono;

constexpr int kLevelsPerStage = 15;

int PlayerLevel() {
    const auto& user = NetworkManager::Instance()->userInfo;
    return user ? user->game_level : 0;
}

std::string HalfHourOfDay(GameUtils::DateTime time) {
    const hh_mm_ss clock(time - floor<days>(time));
    return fmt::format("{:02}:{}", clock.hours().count(), clock.minutes() < minutes(30) ? "00" : "30");
}

}  // namespace

std::string GameUtils::ColorVariant(std::string_view effect, ColorType color) {
    return fmt::format("{}{}", effect, EffectLetter(color));
}

void GameUtils::ShowPopupBlocker(bool bShow) {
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
    for (auto at = std::ssize(text) - 3; at > firstDigit; at -= 3) text.insert(at, ",");
    return text;
}

std::string GameUtils::MakeHourTimeString(int seconds) {
    return fmt::format("{}:{:02}", SecToHM(seconds), seconds % ONE_MINUTE);
}

std::string GameUtils::SecToMinSec(int seconds) {
    return fmt::format("{:02}:{:02}", seconds / ONE_MINUTE, seconds % ONE_MINUTE);
}

std::string GameUtils::SecToDHMS(int seconds) {
    const std::string rest = MakeHourTimeString(seconds % ONE_DAY);
    return seconds < ONE_DAY ? rest : fmt::format("{}D {}", seconds / ONE_DAY, rest);
}

std::string GameUtils::SecToHM(int seconds) {
    return fmt::format("{:02}:{:02}", seconds / ONE_HOUR, seconds % ONE_HOUR / ONE_MINUTE);
}

std::string GameUtils::SecToHour(int seconds) {
    return fmt::format("{}Hour", seconds / ONE_HOUR);
}

std::string GameUtils::RewardCountToString(int rewardCount) {
    if (rewardCount < ONE_HOUR / 2) return fmt::format("x{}", rewardCount);
    if (rewardCount < ONE_HOUR) return fmt::format("{}min", rewardCount / ONE_MINUTE);
    return fmt::format("{}hr", rewardCount / ONE_HOUR);
}

int GameUtils::ConvertToTimestamp(DateTime time) {
    return static_cast<int>(duration_cast<seconds>(time.time_since_epoch()).count());
}

int GameUtils::ConvertToTimestampHours(DateTime time) {
    return static_cast<int>(duration_cast<hours>(time.time_since_epoch()).count());
}

float GameUtils::ConvertToTimestampDouble(DateTime time) {
    return duration<float>(time.time_since_epoch()).count();
}

GameUtils::DateTime GameUtils::UnixTimeStampToDateTime(double seconds) {
    return DateTime(round<milliseconds>(duration<double>(seconds)));
}

bool GameUtils::IsValidVSUID(std::string_view id) {
    return !id.empty() && id != EMPTY_VS_UID && id != OFF_VS_UID;
}

int GameUtils::LevelToStage(int level) {
    return (level + kLevelsPerStage - 1) / kLevelsPerStage;
}

bool GameUtils::IsUserReachedMaxLevel() {
    return GameGlobalData.GameMaxLevel < PlayerLevel();
}

std::string GameUtils::GetAppEventPayCount() {
    return NetworkManager::Instance()->pay_count != 0 ? "YES" : "NO";
}

std::string GameUtils::GetAppEventNowDayOfWeek() {
    constexpr const char* kDays[] = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
    return kDays[weekday(floor<days>(ThePlatform().clock->Now().utc)).c_encoding()];
}

std::string GameUtils::GetAppEventNowTime() {
    return HalfHourOfDay(ThePlatform().clock->Now().utc);
}

std::string GameUtils::GetAppEventNowLocalTime() {
    const Clock::Reading now = ThePlatform().clock->Now();
    return HalfHourOfDay(now.utc + now.localOffset);
}

int GameUtils::GetAppEventHighestLevel() {
    return PlayerLevel() + 1;
}

std::string GameUtils::GetAppEventHighestStage() {
    const int level = GetAppEventHighestLevel();
    return fmt::format("{:02}-{}", LevelToStage(level), (level - 1) % kLevelsPerStage + 1);
}

Picture GameUtils::GetItemIcon(int iid) {
    constexpr int kNone = -1;
    // By item id.
    constexpr int kIcons[] = {kNone, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9, kNone, kNone, 10, 11, 12, 11, 12, 11, 12, 8};
    const int icon = iid >= 0 && iid < std::ssize(kIcons) ? kIcons[iid] : kNone;
    if (icon == kNone) Log::Error("[ERROR] Critical Error item icon for iid[{}] is not exist!!", iid);
    return ImageManager::Instance()->ItemIconImage[std::max(icon, 0)];
}

void GameUtils::EarnItemByIID(int iid, int count) {
    // These ids are coins, lives and timed boosters, which the item list does not hold.
    const bool isStock = iid != 0 && !(iid >= 9 && iid <= 12) && !(iid >= 16 && iid <= 25);
    auto& user = NetworkManager::Instance()->userInfo;
    if (!isStock || !user) return;
    const auto item = std::ranges::find(user->myItemList, iid, &MyItem_Json::iid);
    if (item != user->myItemList.end()) item->item_cnt += count;
}

bool GameUtils::IsItemLocked(int iid) {
    const auto& items = NetworkManager::Instance()->itemList;
    const auto item = std::ranges::find(items, iid, &ItemList_Json::iid);
    return item != items.end() && PlayerLevel() < item->unlock_level;
}

Routine GameUtils::WaitFor(std::function<bool()> condition, float delay) {
    for (float held = 0; held <= delay;) {
        held = condition() ? held + Time::RealDelta() : 0;
        co_await NextFrame();
    }
}

}  // namespace frelbix
