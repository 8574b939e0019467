/*
 * Checks that numbered pocket balls come up in order, what a layer still allows a ball that is up,
 * and that a block reused from the pool starts afresh. A waiting ball ignores hits. Clearing the
 * balls of one number brings up those of the next, and a cell where a match may now form goes on
 * MatchManager's list of changed positions.
 */
#include "match/match_manager.h"
#include "obstacles/obstacle_fixture.h"
#include "obstacles/pocket_block.h"

namespace frelbix {
namespace {

class PocketBallTest : public ObstacleTest {
protected:
    // Out of touch with each other and with the hammer, at (3, 0), (3, 4), (3, 8) and (3, 12).
    void StartWithBalls(const std::vector<std::string>& balls) {
        std::string drawing = "goals ball:1 V:1\nboard\n";
        for (const std::string& ball : balls) drawing += ". . . " + ball + "\n.\n.\n.\n";
        StartWithHammer(drawing);
    }

    static DataPos CellOf(int place) { return {3, 4 * place}; }
    static bool IsUp(int place) { return At<Pocket_Block>(CellOf(place))->isActive; }
};

TEST_F(PocketBallTest, ComeUpInOrderUntilANumberIsMissing) {
    StartWithBalls({"?ball1", "Gball2", "Yball2", "Oball5"});
    EXPECT_TRUE(IsRealColor(BlockAt(CellOf(0))->Color()));
    EXPECT_EQ(BlockAt(CellOf(1))->Color(), ColorType::None);
    Hit(CellOf(1));
    // The goal line says 1, but the count is that of the balls on the board, and the hit on a
    // waiting ball took nothing off it.
    EXPECT_EQ(GoalLeft(), 4);

    Hit(CellOf(0));
    EXPECT_TRUE(IsUp(1) && IsUp(2));
    EXPECT_EQ(BlockAt(CellOf(1))->Color(), ColorType::Green);
    EXPECT_EQ(CountOut(CollectEffectPool(), "FX_PocketballAG"), 1);
    EXPECT_TRUE(Contains(MatchManager::Instance()->changedPositionList, CellOf(1)));

    Hit(CellOf(1));
    Hit(CellOf(2));
    Wait(2.5);
    // No ball has the number 3, so the 5 stays down. The three that were cleared paid 500 each.
    EXPECT_FALSE(IsUp(3));
    EXPECT_EQ(GoalShown(), 1);
    EXPECT_EQ(Score(), 1500);
}

TEST_F(PocketBallTest, ALayerLimitsWhatABallMayDoWhenItComesUp) {
    StartWithBalls({"Rball1", "Gball2+rope", "Yball2+slime", "Oball2+bubble"});
    Hit(CellOf(0));
    const auto flags = [](int place) {
        const HexaObjectAttribute& ball = BlockAt(CellOf(place))->Attr();
        return std::tuple(ball.isSwapAble, ball.isDropAble, ball.isRemoveAble);
    };
    // Rope holds the ball in place but lets it be removed, slime forbids all three, and a bubble
    // forbids none.
    EXPECT_EQ(flags(1), std::tuple(false, false, true));
    EXPECT_EQ(flags(2), std::tuple(false, false, false));
    EXPECT_EQ(flags(3), std::tuple(true, true, true));
    EXPECT_FALSE(Contains(MatchManager::Instance()->changedPositionList, CellOf(2)));
}

TEST_F(PocketBallTest, AReusedBallWaitsAndCountsLikeANewOne) {
    StartWithBalls({"Rball1"});
    const Ref<HexaObject> first = BlockAt(CellOf(0));
    Hit(CellOf(0));
    const Ref<HexaObject> second = CreateManager::Instance()->SpawnBlocks(
        CellOf(0), {BlockType::Blank, ColorType::Blue, ObstacleType::PocketBall, ObstacleLayerType::None, 2});
    // The pool has to hand out the very same block, or nothing is learnt about state left over
    // from its first use.
    ASSERT_EQ(first, second);
    EXPECT_FALSE(IsUp(0));
    second->Get<Pocket_Block>()->DeleteEffectPocketBall();
    EXPECT_EQ(Score(), 1000);
}

}  // namespace
}  // namespace frelbix
