/*
 * Drives the developer panel by clicking its buttons and reading the global state they change,
 * then checks quest counters, the hard level table and partial JSON records. The fixture turns the
 * panel on through a setting before the game boots. Tests fill the server lists and stale counters
 * first and start the level afterwards, because starting it resets some of that state.
 */
#include "engine/draw/text.h"
#include "engine/node_state.h"
#include "goals/goal_manager.h"
#include "level/hard_level_manager.h"
#include "level/level_info.h"
#include "level_fixture.h"
#include "platform/log.h"
#include "services/records/record_json.h"

namespace frelbix {
namespace {

class DeveloperTest : public LevelTest {
protected:
    DeveloperTest() { options.settings.Set("dev", "true"); }

    void SetQuests(const std::vector<int>& goalIds) {
        Server().questInfoList.clear();
        for (const int id : goalIds) Server().questInfoList.emplace_back().q_goal = id;
    }
};

// Runs on the plain fixture, without the setting, so even an active panel root must not bring the
// buttons into view.
TEST_F(LevelTest, PlayersNeverSeeTheDeveloperPanel) {
    StartLevel(OpenBoard());
    SetActive(*Play().devObject, true);
    EXPECT_FALSE(IsVisible("dev_win"));
    EXPECT_FALSE(IsVisible("back_to_editor"));
}

TEST_F(DeveloperTest, ThePanelSetsUpAWinWithoutTheDisplaysAndCanFailOrRestart) {
    StartLevel(OpenBoard("goals R:9 G:9\nstars 100 200 300"));
    // The first star's 100 points become the score, the moves drop to 0 and the goals count as
    // met.
    Click("dev_star1");
    EXPECT_EQ(Score().currentScore, 100);
    EXPECT_EQ(Moves(), 0);
    EXPECT_TRUE(GoalManager::Instance()->isMissionSuccess());
    EXPECT_FALSE(Level().CheckIsText());

    Click("dev_restart");
    Settle();
    EXPECT_EQ(Moves(), 20);
    Click("dev_fail");
    Wait(1);
    EXPECT_EQ(POPUP_DEFINE.POPUP_STATE, POPUP_CONTINUE);
}

TEST_F(DeveloperTest, ThePanelLeavesARunningTurnAlone) {
    StartLevel(OpenBoard("goals R:999"));
    Click("dev_more");
    Click("dev_clear_board");
    // Clearing the board has started a turn, so these three clicks must change nothing.
    for (const char* button : {"dev_shuffle", "dev_fail", "dev_win"}) Click(button);
    Settle();
    EXPECT_EQ(CurrentPhase(), EventType::ReadyInput);
    EXPECT_EQ(GameGlobalData.NUMBER_OF_SHUFFLES, 0);
}

TEST_F(DeveloperTest, ThePanelWorksTheBoardAndComesBackWithThePauseButton) {
    StartLevel(OpenBoard());
    Click("dev_more");
    Click("dev_shuffle");
    Settle();
    EXPECT_EQ(GameGlobalData.NUMBER_OF_SHUFFLES, 1);
    Click("dev_clear_board");
    Until(EventType::Destroy_End, [] { EXPECT_THAT(BoardBlocksByRow(), testing::IsEmpty()); });
    Settle();

    Click("dev_hide");
    EXPECT_FALSE(IsVisible("dev_win"));
    Click("pause");
    EXPECT_TRUE(IsVisible("dev_win"));
}

TEST_F(DeveloperTest, QuestLinesFollowTheCountersOfThisLevelOnly) {
    SetQuests({2, 41});
    // Stands for a count left from an earlier level: the start must reset it, so goal 41 reads 0
    // and not 4.
    GameGlobalData.quest_punchgun_use = 4;
    StartLevel(OpenBoard("goals R:9"));
    GameGlobalData.quest_red_block_remove = 3;
    Frames();
    EXPECT_EQ(Play().questTexts[0]->text, "2 : 3");
    EXPECT_EQ(Play().questTexts[1]->text, "41 : 0");

    // A won replay of an older level, in a list that is too long to show.
    SetQuests({31, 52, 62, 2});
    // Level 1 is being played, so 5 makes this clear a replay. Of the four quests the first three
    // get counts, and the text keeps what it last showed.
    Server().userInfo->game_level = 5;
    GamePlay::ClearBtn(3);
    Frames();
    EXPECT_THAT(Level().questCounts, testing::ElementsAre(1, 0, 0));
    EXPECT_EQ(Play().questTexts[0]->text, "2 : 3");
}

TEST_F(DeveloperTest, TheHardLevelTableKeepsItsRowsWhenGivenNone) {
    TheDriver();
    HardLevelManager& table = *HardLevelManager::Instance();
    EXPECT_FALSE(table.IsHardLevel(7));
    table.Initialize({{{7, 2}, {7, 4}}});
    // Passing no table differs from passing an empty one: both rows of level 7 stay, and the
    // lookup yields the first.
    table.Initialize(std::nullopt);
    EXPECT_EQ(table.GetHardLevelInfo(7).value().best_iid, 2);
    table.PrintHardLevel();
    EXPECT_EQ(Log::History().end()[-2].text, "Level 7 - item 4");
}

TEST(LevelInfoTest, OtherMapSetsReadFromJson) {
    EXPECT_EQ(ReadRecord<ChampMap>(Json::parse(R"({"game_sub_champ": [{"order": 2}]})")).game_sub_champ.at(0).order, 2);
    EXPECT_EQ(ReadRecord<LevelInfo>(Json::parse(R"({"starPoint2": 50})")).starPoint2, 50);
}

}  // namespace
}  // namespace frelbix
