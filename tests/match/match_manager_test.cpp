/*
 * Plays small boards through the running game and looks at what a match does to the score, the
 * moves and the blocks. Most boards are one upright column, where neighbours are two half-rows
 * apart, and the tests stop at game events to see a state that would soon be gone. The last test
 * needs no game and checks a helper that turns directions.
 */
#include "match/match_manager.h"

#include "core/game_global_data.h"
#include "core/sound_common.h"
#include "level/score_manager.h"
#include "match/pattern_tools.h"
#include "support/column_level.h"
#include "support/game_fixture.h"
#include "turn/move_manager.h"

namespace frelbix {
namespace {

using testing::ElementsAre;

class MatchTest : public GameTest {
protected:
    // Before the destroy pass adds its own.
    int PointsOfNextCheck() {
        // The score is read inside the callback, at the moment the destroy pass starts.
        int points = 0;
        Until(EventType::Destroy_Start, [&] { points = ScoreManager::Instance()->currentScore; });
        return points;
    }
};

TEST_F(MatchTest, ASwapEarnsSixtyForEachCellThatMatchesAPlainLine) {
    // The swap turns R R G R into R R R G. In the second column the green that moves down also
    // completes a line, so both cells earn 60. A rocket among the reds leaves no points at all,
    // not even for the green line.
    const std::pair<const char*, int> cases[] = {
        {"R R G R B B", 60},
        {"R R G R G G", 120},
        {"R| R G R G G", 0},
    };
    for (const auto& [column, points] : cases) {
        StartLevel(ColumnLevel(column));
        Swap({0, 4}, {0, 6});
        EXPECT_EQ(PointsOfNextCheck(), points) << column;
        EXPECT_EQ(MoveManager::Instance()->moveCount, 19);
    }
}

TEST_F(MatchTest, ACascadeEarnsSixtyOnceAndCostsNoMove) {
    // Both lines are there from the start, so they clear without a swap, and two lines still earn
    // 60 only once.
    LoadLevel(ColumnLevel("R R R G G G"));
    EXPECT_EQ(PointsOfNextCheck(), 60);
    EXPECT_EQ(MoveManager::Instance()->moveCount, 20);
}

TEST_F(MatchTest, AMissIsTakenBackAndCountedByItsDirection) {
    StartLevel(ColumnLevel("R R G R"));
    Swap({0, 4}, {0, 2});
    Until(EventType::MatchMiss_End);
    Settle();

    EXPECT_EQ(BlockAt({0, 4})->Color(), ColorType::Green);
    EXPECT_EQ(MoveManager::Instance()->moveCount, 20);
    EXPECT_EQ(TimesPlayed(SoundCommon::MISS_MATCH), 1);
    // The swipe goes up the column, which is counted in missCount1 and leaves missCount4 alone.
    const auto& data = GameGlobalData;
    EXPECT_THAT((std::array{data.missMatchHintCount, data.missCount, data.missCount1, data.missCount4}),
                ElementsAre(1, 1, 1, 0));
}

TEST_F(MatchTest, AnUprightFourMadeFromTheSideLeavesARocketAlongTheSwipe) {
    StartLevel(R"(no-drop-points
        R
        .
        G
        R
        R
        .
        R)");
    // The red comes from column 1 into the gap in column 0 and completes four reds there. The
    // swipe runs up and to the left, which decides the rocket. Without drop points nothing
    // refills, so only the rocket and the green are left.
    Swap({0, 3}, {0, 2});
    Until(EventType::Destroy_End, [] {
        EXPECT_EQ(BlockAt({0, 2})->Type(), BlockType::Stripe3);
        EXPECT_EQ(BlockAt({0, 2})->Color(), ColorType::Red);
        EXPECT_EQ(BoardBlocksByRow().size(), 2u);
    });
}

TEST_F(MatchTest, ClearingTheWholeBoardCostsNoMove) {
    StartLevel(ColumnLevel("R R G R"));
    MatchManager::Instance()->AllBlockRemve();
    Wait(1);
    EXPECT_TRUE(BoardBlocksByRow().empty());
    EXPECT_EQ(MoveManager::Instance()->moveCount, 20);
}

TEST(PatternTools, TurnSingleAndDoubleStepsOnly) {
    using enum PositionType;
    // A single or double step turns by one side clockwise. RightX2 and LeftTopTop are neither, so
    // they stay as they are.
    std::vector directions{LeftTop, RightDownx2, LeftDown, RightX2, LeftTopTop};
    EXPECT_THAT(RotateDirections(directions), ElementsAre(Top, Downx2, LeftTop, RightX2, LeftTopTop));
}

}  // namespace
}  // namespace frelbix
