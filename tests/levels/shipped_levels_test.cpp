/*
 * Runs the level check over the game's own level data, then plays through its tutorials on the
 * real game. The second test walks the tutorial list in order and keeps one game going from step
 * to step, so the steps of a level must stand together and begin with order 1.
 */
#include "core/game_global_data.h"
#include "core/popup_define.h"
#include "level/tool.h"
#include "levels/level_check.h"
#include "platform/resources.h"
#include "services/local_data_manager.h"
#include "services/records/game_init.h"
#include "services/records/record_json.h"
#include "support/game_fixture.h"

namespace frelbix {
namespace {

class ShippedLevelsTest : public GameTest {
protected:
    // Moves made and tools spent.
    static int ActionsTaken() {
        // The stock is subtracted, so a spent tool raises the result by one, just as a move does.
        // The total may be negative; only the difference between two calls has a meaning.
        int actions = GameGlobalData.NUMBER_OF_MOVES_USED;
        for (const Tool tool : kTools) actions -= Tools::Stock(tool);
        return actions;
    }

    // Tools are taught only on the newest level.
    void StartAsNewest(int level) {
        // Both records of the player's level are set before the level starts, so that it counts as
        // the newest.
        TheDriver().Frames();
        LocalDataManager::Instance()->SetMyLevelNum(level);
        LocalDataManager::Instance()->myLevel = level;
        TheDriver().StartLevel(level);
        Settle();
    }

    const Json document = ParseJson(Resources(Resources::DefaultRoot()).Read(kGameInitResource).value());
};

TEST_F(ShippedLevelsTest, PassTheCheck) {
    EXPECT_THAT(CheckLevels(document), testing::IsEmpty());
}

TEST_F(ShippedLevelsTest, EveryTutorialStepShowsAndWhatItAsksForWorks) {
    const auto steps = ReadRecord<std::vector<TutorialInfo_Json>>(document[0]["result"]["tutorialList"]);
    ASSERT_FALSE(steps.empty());
    for (const TutorialInfo_Json& step : steps) {
        SCOPED_TRACE(testing::Message() << "level " << step.gid << ", step " << step.order);
        if (step.order == 1) StartAsNewest(step.gid);
        ASSERT_TRUE(GameGlobalData.isTutorial);

        const int actionsBefore = ActionsTaken();
        POPUP_DEFINE.IsDisplayed() ? Click("close") : FollowTutorial(TheDriver());
        Settle();
        // A step that only explains something must cost neither a move nor a tool.
        EXPECT_EQ(ActionsTaken() - actionsBefore, step.is_action);
    }
}

}  // namespace
}  // namespace frelbix
