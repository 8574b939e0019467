// The rules count what quests may ask for; this maps a quest's goal to its counter and shows the progress.
#include <fmt/core.h>

#include "core/game_global_data.h"
#include "engine/draw/text.h"
#include "goals/goal_manager.h"
#include "level/game_manager.h"
#include "level/game_options.h"
#include "level/game_play.h"
#include "services/network_manager.h"

namespace frelbix {
namespace {

// The goal ids are the server's. These three ask for a won level instead of a count.
constexpr int kClearNewestLevel = 1;
constexpr int kClearAnyLevel = 31;
constexpr int kClearNewestLevelToo = 52;

// Pairs a goal id with the member that holds its count. The ids 1, 31 and 52 are absent because
// CheckCountQuest answers them before it searches here. Each id must stand here once, as the first
// match is the one that counts.
constexpr std::pair<int, int QuestCounters::*> kCounterByGoal[] = {
    {2, &QuestCounters::quest_red_block_remove},
    {3, &QuestCounters::quest_orange_block_remove},
    {4, &QuestCounters::quest_yellow_block_remove},
    {5, &QuestCounters::quest_green_block_remove},
    {6, &QuestCounters::quest_blue_block_remove},
    {7, &QuestCounters::quest_purple_block_remove},
    {8, &QuestCounters::quest_rocket_create},
    {9, &QuestCounters::quest_boomerang_create},
    {10, &QuestCounters::quest_tnt_create},
    {11, &QuestCounters::quest_turtle_create},
    {12, &QuestCounters::quest_ufo_create},
    {13, &QuestCounters::quest_rocket_rocket_create},
    {14, &QuestCounters::quest_rocket_boomerang_create},
    {15, &QuestCounters::quest_rocket_tnt_create},
    {16, &QuestCounters::quest_rocket_turtle_create},
    {17, &QuestCounters::quest_rocket_ufo_create},
    {18, &QuestCounters::quest_boomerang_boomerang_create},
    {19, &QuestCounters::quest_boomerang_tnt_create},
    {20, &QuestCounters::quest_boomerang_turtle_create},
    {21, &QuestCounters::quest_boomerang_ufo_create},
    {22, &QuestCounters::quest_tnt_tnt_create},
    {23, &QuestCounters::quest_tnt_turtle_create},
    {24, &QuestCounters::quest_tnt_ufo_create},
    {25, &QuestCounters::quest_turtle_turtle_create},
    {26, &QuestCounters::quest_turtle_ufo_create},
    {27, &QuestCounters::quest_ufo_ufo_create},
    {28, &QuestCounters::quest_topspin_remove},
    {29, &QuestCounters::quest_jack_remove},
    {30, &QuestCounters::quest_pocketball_remove},
    {32, &QuestCounters::quest_paperflight_remove},
    {33, &QuestCounters::quest_colorpaperflight_remove},
    {34, &QuestCounters::quest_tick_remove},
    {35, &QuestCounters::quest_legoblock_remove},
    {36, &QuestCounters::quest_pack_remove},
    {37, &QuestCounters::quest_bear_remove},
    {38, &QuestCounters::quest_3move_use},
    {39, &QuestCounters::quest_ufo_use},
    {40, &QuestCounters::quest_turtle_use},
    {41, &QuestCounters::quest_punchgun_use},
    {42, &QuestCounters::quest_sandshovel_use},
    {43, &QuestCounters::quest_crossdart_use},
    {44, &QuestCounters::quest_netgun_use},
    {45, &QuestCounters::quest_over_mypoint},
    {46, &QuestCounters::quest_over_friends_point},
    {47, &QuestCounters::quest_random_remove},
    {48, &QuestCounters::quest_shiled_remove},
    {49, &QuestCounters::quest_gold_trophy},
    {50, &QuestCounters::quest_cristal_trophy},
    {51, &QuestCounters::quest_bubble_remove},
    {53, &QuestCounters::quest_scissors_use},
    {54, &QuestCounters::quest_bunny_remove},
    {55, &QuestCounters::quest_jandi_remove},
    {56, &QuestCounters::quest_rocket_remove},
    {57, &QuestCounters::quest_boomerang_remove},
    {58, &QuestCounters::quest_tnt_remove},
    {59, &QuestCounters::quest_turtle_remove},
    {60, &QuestCounters::quest_ufo_remove},
    {61, &QuestCounters::quest_pink_block_remove},
};

}  // namespace

// The counters live in GameGlobalData. The copies in questCounts keep their old values until
// CheckQuest runs again.
void GamePlay::InitQuestCount() {
    GameGlobalData.ResetQuestCounters();
}

// Gives the progress of one goal as a number: 0 or 1 for a goal that asks for a won level, else
// the present value of its counter.
int GameManager::CheckCountQuest(int goalId) const {
    // The bool turns into 1 or 0, so a won level can be stored and shown like any other count.
    if (goalId == kClearAnyLevel) return GoalManager::Instance()->isMissionSuccess();
    if (goalId == kClearNewestLevel || goalId == kClearNewestLevelToo) {
        // On a level that is not the newest this stays 0, even when the mission succeeds.
        return IsNewestLevel() && GoalManager::Instance()->isMissionSuccess();
    }
    for (const auto& [id, counter] : kCounterByGoal) {
        // The member pointer is applied to the live data at each call, so goal 8 gives whatever
        // quest_rocket_create holds at that moment.
        if (id == goalId) return GameGlobalData.*counter;
    }
    // A goal id that the table does not know counts as no progress and raises no error.
    return 0;
}

// Takes a snapshot of the progress, with questCounts[i] belonging to questInfoList[i]. The values
// are overwritten, not added to, so a second call does not count anything twice.
void GameManager::CheckQuest() {
    const auto& quests = NetworkManager::Instance()->questInfoList;
    // Quests beyond the last slot are left out. When there are fewer quests than slots, the
    // remaining slots keep what they held.
    for (std::size_t i = 0; i < std::min(quests.size(), questCounts.size()); ++i) {
        questCounts[i] = CheckCountQuest(quests[i].q_goal);
    }
}

// Shows the numbers that the last CheckQuest stored and does not count anew, so CheckQuest has to
// run first for the texts to be current.
void GamePlay::ShowQuestText() {
    const auto& quests = NetworkManager::Instance()->questInfoList;
    // All or nothing, unlike CheckQuest, which handles as many as fit: one quest too many and no
    // text changes.
    if (quests.size() > questTexts.size()) return;
    for (std::size_t i = 0; i < quests.size(); ++i) {
        // Goal 8 with a count of 3 reads "8 : 3".
        questTexts[i]->text = fmt::format("{} : {}", quests[i].q_goal, GameManager::Instance()->questCounts[i]);
    }
}

}  // namespace frelbix
