/*
 * Decides whether a play is a test and which options bear on the level, and turns option text into
 * GameManager settings. ReadOptions walks the network manager's list and hands each value it knows
 * to a parser. Text that does not parse is logged and skipped, so the setting it was meant for
 * keeps its value. A test play takes fixed rates and ignores that list.
 */
#include "level/game_options.h"

#include "core/game_global_data.h"
#include "core/text_parse.h"
#include "level/game_manager.h"
#include "platform/log.h"
#include "services/network_manager.h"

namespace frelbix {
namespace {

// Key 6 has no entry here, so a test play leaves tickRate as it was.
constexpr std::string_view kTestPlayBoomerangRates = "1:100,2:50,3:60,4:80,5:100";

// Member pointers let one loop set whichever weight an item names: key "3" leads to topRate.
constexpr std::pair<std::string_view, int GameManager::*> kBoomerangWeights[] = {
    {"1", &GameManager::jackRate}, {"2", &GameManager::poRate},   {"3", &GameManager::topRate},
    {"4", &GameManager::sandRate}, {"5", &GameManager::legoRate}, {"6", &GameManager::tickRate},
};

constexpr std::array kDefaultFinaleCounts{5, 10, 15};

std::optional<int> NumberOrWarn(std::string_view optionId, std::string_view value) {
    const std::optional<int> number = TryParseInt(value);
    if (!number) WarnSkipped(optionId, value);
    return number;
}

}  // namespace

bool IsTestPlay() {
    return !GameGlobalData.mapToolData.empty();
}

bool IsNewestLevel() {
    // Without a user record no level counts as the newest, so OptionCoversLevel is false as well.
    const auto& user = NetworkManager::Instance()->userInfo;
    return user && user->game_level == GameGlobalData.NowPlayLevel;
}

std::optional<int> NumberOption(std::string_view optionId) {
    const std::optional<std::string> value = NetworkManager::Instance()->GameOption(optionId);
    return value ? NumberOrWarn(optionId, *value) : std::nullopt;
}

bool OptionCoversLevel(std::string_view optionId) {
    if (!IsNewestLevel()) return false;
    const std::optional<int> lastLevel = NumberOption(optionId);
    // The named level is included: with 30, level 30 is covered and level 31 is not.
    return lastLevel && GameGlobalData.NowPlayLevel <= *lastLevel;
}

void WarnSkipped(std::string_view source, std::string_view item) {
    Log::Warning("[GamePlay] Skipped the malformed \"{}\" in {}", item, source);
}

void GameManager::ReadOptions() {
    if (IsTestPlay()) return ParseOptionData(kTestPlayBoomerangRates);
    // The loop does not stop at a match, so when an option is repeated, the later readable value
    // wins.
    for (const GameOptionInfo_List& option : NetworkManager::Instance()->gameOptionList) {
        if (option.option_id == "boomerang_rate") ParseOptionData(option.option_value);
        if (option.option_id == "finale_drop") ParseOptionData_finale(option.option_value);
        if (option.option_id == "fast_hint_level") {
            fastHintLevel = NumberOrWarn(option.option_id, option.option_value).value_or(fastHintLevel);
        }
    }
}

// "1:100,2:50": a target's key, and its weight.
void GameManager::ParseOptionData(std::string_view text) {
    for (const std::string_view item : SplitNonEmpty(text, ',')) {
        const auto parts = SplitNonEmpty(item, ':');
        // An item needs exactly two parts: "3" and "3:60:1" are both logged, and the items after
        // them still count.
        const std::optional<int> value = parts.size() == 2 ? TryParseInt(parts[1]) : std::nullopt;
        if (!value) {
            WarnSkipped("boomerang_rate", item);
            continue;
        }
        for (const auto& [key, weight] : kBoomerangWeights) {
            // A key outside the table, such as "7", changes nothing and is not logged.
            if (key == parts[0]) this->*weight = *value;
        }
    }
}

// "20:3,6,9": the last level that the counts hold for, and the counts.
void GameManager::ParseOptionData_finale(std::string_view text) {
    const auto parts = SplitNonEmpty(text, ':');
    const std::optional<int> level = parts.size() < 2 ? std::nullopt : TryParseInt(parts[0]);
    if (!level) return WarnSkipped("finale_drop", text);

    // Counts are gathered in a copy, so a bad third number cannot leave finaleCounts half
    // replaced.
    std::array counts = kDefaultFinaleCounts;
    // With "20:3,6,9", level 20 gets 3, 6 and 9, while level 21 gets 5, 10 and 15 and its counts
    // are not even parsed.
    if (*level >= GameGlobalData.NowPlayLevel) {
        const auto items = SplitNonEmpty(parts[1], ',');
        for (std::size_t i = 0; i < counts.size(); ++i) {
            const std::optional<int> count = i < items.size() ? TryParseInt(items[i]) : std::nullopt;
            if (!count) return WarnSkipped("finale_drop", text);
            counts[i] = *count;
        }
    }
    finaleLevel = *level;
    std::ranges::copy(counts, finaleCounts.begin());
}

}  // namespace frelbix
