/*
 * Checks where a bunny hops, when it does, and how long the hop holds back input. The grass is one
 * column beside the hammer, in which one place is two half-rows. The target block takes over the
 * bunny as the hop starts, but BunnyObjects lists it only after the landing, about 2 seconds
 * later.
 */
#include "obstacles/jandi_block.h"
#include "obstacles/obstacle_fixture.h"

namespace frelbix {
namespace {

class BunnyTest : public ObstacleTest {
protected:
    // One column of cells, from (3, 0) down.
    void StartWithLawn(const std::vector<std::string>& cells) {
        std::string drawing = "goals bunny:1 V:1\nboard\n";
        for (const std::string& cell : cells) drawing += ". . . " + cell + "\n.\n";
        StartWithHammer(drawing);
    }

    static DataPos CellOf(int place) { return {3, 2 * place}; }
};

TEST_F(BunnyTest, ChoosesAmongTheThickestGrassThatItCanReach) {
    // The bunny sits in the middle; each case lists the places that it may go to.
    const struct {
        // Thickness is not compared over the whole column: in the third case grass4 at place 4
        // loses to grass2 at place 1. A cell behind another bunny counts in the fourth case, but
        // not in the fifth, where no free grass touches the bunny. Wood over grass rules a cell
        // out, and steel over the bunny holds it.
        std::vector<std::string> lawn;
        std::set<int> targets;
    } kCases[] = {
        {{"brick", "grass2", "bunny", "grass3", "brick"}, {3}},
        {{"brick", "grass3", "bunny", "grass3", "brick"}, {1, 3}},
        {{"grass5", "grass2", "bunny", "grass1", "grass4"}, {0, 1}},
        {{"grass1", "bunny+grass2", "bunny", "grass1", "brick"}, {0, 3}},
        {{"grass1", "bunny+grass2", "bunny", "brick", "grass1"}, {}},
        {{"grass1", "grass1+wood3", "bunny+steel3", "grass1", "grass1"}, {}},
        {{"grass5+wood3", "grass1", "bunny", "brick", "brick"}, {1}},
    };
    for (const auto& c : kCases) {
        StartWithLawn(c.lawn);
        std::set<int> targets;
        // A call gives at most one target, picked at random, so many draws are needed to gather
        // the set. With two equal chances, 40 draws miss one in about 2 of 2^40 runs.
        for (int draw = 0; draw < 40; ++draw) {
            if (const auto target = Game().FindBunnyRoute(BlockAt(CellOf(2)))) targets.insert(target->Cell().y / 2);
        }
        EXPECT_EQ(targets, c.targets) << testing::PrintToString(c.lawn);
    }
}

TEST_F(BunnyTest, SitsOutOneTurnAndThenHopsWhileInputWaits) {
    StartWithLawn({"bunny+grass2", "grass3"});
    const Ref<HexaObject> from = BlockAt(CellOf(0));
    const Ref<HexaObject> to = BlockAt(CellOf(1));
    Hit(CellOf(0));
    Strike();
    EXPECT_EQ(from->Obstacle(), ObstacleType::Bunny);

    SwingHammer();
    Until(EventType::ReadyInput);
    EXPECT_EQ(from->Obstacle(), ObstacleType::None);
    EXPECT_EQ(to->Obstacle(), ObstacleType::Bunny);
    Wait(1.9);
    EXPECT_TRUE(GameGlobalData.isCheckingTurn);
    EXPECT_THAT(Game().BunnyObjects, testing::IsEmpty());
    Wait(0.2);
    EXPECT_FALSE(GameGlobalData.isCheckingTurn);
    EXPECT_EQ(Game().BunnyObjects, BlockList{to});
    // Having just landed, it has to sit out a turn again.
    EXPECT_FALSE(to->Get<Jandi_Block>()->isAbleMoveBunny);
}

TEST_F(BunnyTest, OneCaughtOnItsWayIsNotListedAgain) {
    StartWithLawn({"bunny", "grass1"});
    Game().CheckBunnyMove();
    ASSERT_TRUE(At<Jandi_Block>(CellOf(1))->isBunny);
    // The goal is paid at the cell that the bunny is hopping to, and the landing must not add it
    // back.
    Hit(CellOf(1));
    Wait(2.1);
    EXPECT_EQ(GoalLeft(), 0);
    EXPECT_THAT(Game().BunnyObjects, testing::IsEmpty());
    EXPECT_FALSE(GameGlobalData.isCheckingTurn);
}

}  // namespace
}  // namespace frelbix
