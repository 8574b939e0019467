/*
 * Checks levels made of several boards, where winning one slides the next into the place of the
 * last. The rows of the further boards go into the server's list, and their number is set while
 * the scene is built, both before the level starts. Moves carry over from board to board, and the
 * clear sound waits for the last.
 */
#include <nlohmann/json.hpp>

#include "core/audio_manager.h"
#include "engine/node_state.h"
#include "goals/goal_manager.h"
#include "level_fixture.h"
#include "levels/level_drawing.h"
#include "services/records/record_json.h"

namespace frelbix {
namespace {

// Clear of the outer cells, so that it is zoomed while the main board is not.
constexpr char kSmallBoard[] = R"(goals B:25
drops R B G Y ?box
board
.
.
. ? ? ?
? ? ? ?
. ? ? ?
? ? ? ?
. ? ? ?
? ? ? ?
. ? ? ?
)";

class SubLevelsTest : public LevelTest {
protected:
    // The count is separate from the drawings, so a test can announce more boards than have rows.
    // Orders start at 2, after the main board.
    void LoadWithSubBoards(int count, const std::vector<std::string>& drawings) {
        int order = 1;
        for (const std::string& drawing : drawings) {
            auto row = ReadRecord<SubGameInfo_Json>(ParseLevelDrawing(drawing));
            row.gid = 1;
            row.order = ++order;
            Server().subLevelInfo.push_back(row);
        }
        AddToScene([count] { Play().subLevelCount = count; });
        LoadLevel(OpenBoard("moves 90\ngoals R:3"));
    }

    // Meets the goals of the current board and waits until the next is in place, or the level has
    // ended.
    void WinBoard() {
        GamePlay::MClear();
        Settle();
    }
};

TEST_F(SubLevelsTest, TheIntroPansBackFromTheLastBoardAndEachWinSlidesTheNextIntoPlace) {
    LoadWithSubBoards(2, {kSmallBoard, OpenBoard("goals ball", "Rball1 Gball2 ? ? ?")});
    Frames();
    // The boards lie 10 units apart, so with two more to show the view starts at -20.
    EXPECT_EQ(LocalPosition(*Level().BlocksObject).x, -20);
    Settle();
    // The balls are on the last board and must not count while the main board is up.
    EXPECT_EQ(GameGlobalData.pocketBallCount, 0);
    const Vec2 home = WorldPosition(*BlockAt({2, 4})->node);

    WinBoard();
    EXPECT_FALSE(BlockAt({0, 0}));
    EXPECT_EQ(GoalManager::Instance()->colCount[0], 25);
    // The small board is zoomed by 1.1, which moves its cells out from the centre by the same
    // factor; the next board is back at normal size.
    EXPECT_LT(Distance(WorldPosition(*BlockAt({2, 4})->node), home * 1.1f), 0.01);

    WinBoard();
    EXPECT_EQ(GoalManager::Instance()->colCount[0], 2);
    EXPECT_LT(Distance(WorldPosition(*BlockAt({2, 4})->node), home), 0.01);
    EXPECT_EQ(CurrentPhase(), EventType::ReadyInput);
    EXPECT_EQ(Moves(), 90);
    EXPECT_EQ(TimesPlayed(SoundCommon::LEVEL_CLEAR), 0);
}

TEST_F(SubLevelsTest, ASubBoardRefillsInPlaceAndTheLevelEndsWhereItsRowsDo) {
    // Announces three further boards but supplies one, so the level must end after that one.
    LoadWithSubBoards(3, {kSmallBoard});
    Settle();
    ASSERT_EQ(Autoplay(), Outcome::Clear);
    EXPECT_EQ(Level().showedSubLevelCount, 1);
    EXPECT_EQ(BoardBlocksByRow().size(), BoardTilesByRow().size());
    // Refills must land on the board in view and not 10 units aside, where it lay before sliding
    // in.
    for (const Ref<HexaObject>& block : BoardBlocksByRow()) EXPECT_LT(std::abs(WorldPosition(*block->node).x), 3.6f);
}

}  // namespace
}  // namespace frelbix
