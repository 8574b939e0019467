/*
 * Counts the player's idle time and puts a hint on the board when it is due. Each frame a spoilt
 * hint is dropped first; then, if the timer runs, the forced, the special or the idle hint gets
 * its chance, in that order. All of them end in ShowHint, which disarms the timer until StopHint
 * or ResetHintList arms it again. The stored hint outlives StopHint, so a new search is made only
 * after it has been dropped or reset.
 */
#include "turn/hint_manager.h"

#include <algorithm>

#include "core/game_global_data.h"
#include "core/popup_define.h"
#include "core/text_parse.h"
#include "core/timeline_manager.h"
#include "destruction/destroy_manager.h"
#include "engine/game_time.h"
#include "engine/node_state.h"
#include "level/game_manager.h"
#include "platform/log.h"
#include "services/local_data_manager.h"
#include "services/network_manager.h"
#include "turn/hint_search.h"

namespace frelbix {
namespace {

constexpr float kQuickHintSeconds = 0.2f;
constexpr std::string_view kDefaultHintOrder = "7,6,5,4,3,2,1";
constexpr std::string_view kForceLevelOption = "force_missmatch_level";

// Timing follows how far the player has come, not the level in play.
int ReachedLevel() {
    return LocalDataManager::Instance()->myLevel;
}

// The first record whose range holds the level wins, both ends included; then the record with the
// range 0 to 0, then the built-in order. The view may point into the records, so it has to be used
// before they change.
std::string_view HintOrderOfLevel(int level) {
    const std::vector<HintInfo_Json>& records = NetworkManager::Instance()->hintInfoList;
    const auto holdsLevel = [&](const HintInfo_Json& info) {
        return info.min_level <= level && level <= info.max_level;
    };
    const auto isDefault = [](const HintInfo_Json& info) { return info.min_level == 0 && info.max_level == 0; };

    auto record = std::ranges::find_if(records, holdsLevel);
    if (record == records.end()) record = std::ranges::find_if(records, isDefault);
    return record == records.end() ? kDefaultHintOrder : record->hint_order;
}

std::optional<int> ReadNumber(std::string_view text, std::string_view what) {
    const std::optional<int> number = TryParseInt(text);
    if (!number) Log::Error("Ignoring \"{}\" in {}: it is not a whole number", text, what);
    return number;
}

}  // namespace

void HintManager::OnFirstFrame() {
    if (const auto option = NetworkManager::Instance()->GameOption(kForceLevelOption)) {
        // An option that cannot be read leaves the built-in level in force.
        forceHintLevel = ReadNumber(*option, kForceLevelOption).value_or(forceHintLevel);
    }

    const auto& data = GameGlobalData;
    hintOrderList = ParseHintOrder(HintOrderOfLevel(data.NowPlayLevel));
    // With the order "7,6,5" the front is 7, which is SpecialPair, so special hints are on; with
    // "6,7" they are off, though the search still tries pairs second.
    isFirstSpecialXSpecail = !hintOrderList.empty() && hintOrderList.front() == static_cast<int>(HintKind::SpecialPair);
    isExistSepcialHint = isFirstSpecialXSpecail;

    const bool isBeginner = ReachedLevel() < data.default_hint_level;
    HintTime = static_cast<float>(isBeginner ? data.default_hint_time_ago : data.default_hint_time_after);
}

// "7,x,5" gives 7 and 5. Whether a number names a known kind is not checked here.
std::vector<int> HintManager::ParseHintOrder(std::string_view data) {
    std::vector<int> order;
    for (const std::string_view piece : SplitNonEmpty(data, ',')) {
        if (const std::optional<int> number = ReadNumber(piece, "the hint order")) order.push_back(*number);
    }
    return order;
}

void HintManager::initHintManager() {
    // This comes before the timer test, because the timer stands still while a hint is up, and a
    // shown hint can be spoilt too.
    DropSpoiltHint();
    if (!IsTimerRunning()) return;
    HINT_TIME += Time::Delta();

    // The forced hint asks for no wait: enough missed swaps bring it on the next frame that the
    // timer runs.
    if (ReachedLevel() <= forceHintLevel && GameGlobalData.missMatchHintCount >= GameManager::Instance()->missCount) {
        ShowHint(true);
    } else if (isForceSpecial && isExistSepcialHint) {
        ShowSpecialHint();
    } else {
        ShowIdleHint();
    }
}

// When one of these fails, the wait is only paused: HINT_TIME keeps its value and goes on from
// there, for example after a popup closes.
bool HintManager::IsTimerRunning() const {
    const auto& data = GameGlobalData;
    return isHint && data.isHint && CurrentPhase() == EventType::ReadyInput && !data.isUseInGameItem &&
           !data.isTutorial && !POPUP_DEFINE.IsDisplayed();
}

// Bunnies and bubble fish act after the player has been given the turn. A hint that they spoil would mislead, and as a
// forced hint it would allow only a swap that cannot be made.
void HintManager::DropSpoiltHint() {
    if (!nowHintList || CurrentPhase() != EventType::ReadyInput || nowHintList->IsStillPlayable()) return;
    // StopHint also restarts the wait, so it is called only for a hint that is up. It needs the
    // stored hint to restore the blocks, hence the reset comes after it.
    if (nowHintList->IsShown()) StopHint();
    nowHintList.reset();
    isForceSpecial = false;
}

void HintManager::ShowSpecialHint() {
    const bool isQuick = ReachedLevel() <= GameManager::Instance()->specialFastHintLevel;
    if (HINT_TIME <= (isQuick ? kQuickHintSeconds : HintTime)) return;
    isExistSepcialHint = nowHintList.has_value();
    // With no hint stored the flag has just gone false, so the following frames take the idle path
    // instead.
    if (isExistSepcialHint) ShowHint(false);
}

void HintManager::ShowIdleHint() {
    const GameManager& game = *GameManager::Instance();
    const bool isAlwaysQuick = ReachedLevel() <= game.allFastHintLevel;
    // With allFastHintLevel 5 and fastHintLevel 10, a player at level 4 always waits 0.2 seconds,
    // one at level 8 does so for the first idle hint only, and one at level 11 waits HintTime.
    const bool isQuickOnce = !isAlwaysQuick && ReachedLevel() <= game.fastHintLevel && !isShowFirstFastHintLevel;
    if (HINT_TIME <= (isAlwaysQuick || isQuickOnce ? kQuickHintSeconds : HintTime)) return;
    if (isQuickOnce) isShowFirstFastHintLevel = true;
    ShowHint(false);
}

void HintManager::ShowHint(bool isForce) {
    HINT_TIME = 0;
    isForceHint = isForce;
    // This holds even if the search below finds nothing, so a board without a move is not searched
    // again every frame.
    isHint = false;
    if (isForce) GameGlobalData.missMatchHintCount = 0;

    // Not the rules' stream: how long the player thinks must not change what falls next.
    if (!nowHintList) nowHintList = CheckAllHint(hintOrderList, Random::Decoration());
    if (nowHintList) nowHintList->ShowHintMotion(isForce);
}

void HintManager::CheckSpecialXSpecial() {
    // Replacing a hint that is on the board would leave nobody to take it off.
    if (nowHintList && nowHintList->IsShown()) return;
    std::optional<HintList> pair = FindSpecialPair();
    // Without a pair, a hint of another kind that is already stored stays as it is.
    isForceSpecial = pair.has_value();
    if (pair) nowHintList = std::move(pair);
}

void HintManager::StopHint() {
    // The hint itself is kept. The blocker is hidden whether or not the hint was a forced one.
    if (nowHintList) {
        nowHintList->StopHintMotion();
        SetActive(*DestroyManager::Instance()->BlockBlocker, false);
    }
    isForceHint = false;
    isHint = true;
    HINT_TIME = 0;
}

void HintManager::ResetHintList() {
    // Left running, the nudge would drag its block about for the rest of the level.
    if (nowHintList && nowHintList->IsShown()) StopHint();
    nowHintList.reset();
    isForceHint = false;
    isHint = true;
    HINT_TIME = 0;
    GameManager::Instance()->resetJackIdle();
    GameManager::Instance()->resetPogoFX();
}

}  // namespace frelbix
