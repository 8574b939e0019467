/*
 * Drags blocks on the fixture's board and follows a swap through its phases: kept, taken back
 * after a miss, or refused by a fence. A refused swap never leaves ReadyInput; the block just
 * leans over and returns, so those tests look at the phase and the position together. The later
 * tests move the pointer step by step and watch the move counter.
 */
#include "board/object_utils.h"
#include "engine/node_state.h"
#include "turn_fixture.h"

namespace frelbix {
namespace {

using SwapTest = TurnTest;

TEST_F(SwapTest, AMatchCostsAMoveAndAMissIsTakenBackForFree) {
    StartBoard("moves 9");
    const auto dragged = BlockAt(kCentre);
    Swap(kCentre, kBelowCentre);
    EXPECT_EQ(BlockAt(kBelowCentre), dragged);
    Until(EventType::MatchMiss_End);
    Settle();
    EXPECT_EQ(BlockAt(kCentre), dragged);
    // Only x and y are compared; the depth of the block is left out.
    EXPECT_EQ(Vec2(LocalPosition(*dragged->node)), ObjectUtils::GetPos(kCentre));
    EXPECT_EQ(Moves(), 9);

    Swap(kMoveFrom, kMoveTo);
    Settle();
    EXPECT_EQ(Moves(), 8);
    EXPECT_EQ(GameGlobalData.NUMBER_OF_MOVES_USED, 1);
}

TEST_F(SwapTest, TheTwoBlocksDecideWhichPhaseEndsTheSwap) {
    const struct {
        const char* first;
        const char* second;
        EventType phase;
    } cases[] = {
        {"@", "G", EventType::RainBow_SwapEnd},         {"Rbox", "@", EventType::RainBow_SwapEnd},
        {"@", "R|+bubble", EventType::RainBow_SwapEnd}, {"@", "R|", EventType::Special_SwapEnd},
        {"@", "@", EventType::Special_SwapEnd},         {"@+bubble", "R", EventType::Swap_End},
        {"R!", "R|+bubble", EventType::Swap_End},
    };
    // The @ with a working special block ends in Special_SwapEnd, and with a plain block in
    // RainBow_SwapEnd. A bubble takes the special power away: @ then treats R| like a plain block,
    // and a bubbled @ or R| makes the swap an ordinary one.
    for (const auto& [first, second, phase] : cases) {
        StartBoard("", {{kCentre, first}, {kBelowCentre, second}});
        Swap(kCentre, kBelowCentre);
        std::vector<EventType> phases;
        const Subscription watch = TimelineManager::Instance()->currentEventTypeRxProp.Subscribe(
            [&](EventType set) { phases.push_back(set); });
        Wait(0.2);
        // The watch begins after the swap has started, and the phase that ends the swap has to be
        // the second one it hears of.
        EXPECT_EQ(phases.at(1), phase) << first << " with " << second;
    }
}

TEST_F(SwapTest, AFenceOnEitherTileRefusesTheSwap) {
    for (const Changes& fence : {Changes{{kMoveFrom, "+wood4"}}, Changes{{kMoveTo, "+steel1"}}}) {
        Changes changes = fence;
        changes.insert(changes.end(), {{{4, 0}, "R!"}, {{4, 2}, "R|"}});  // another move, so that nothing shuffles
        StartBoard("", changes);
        const auto block = BlockAt(kMoveFrom);
        const Vec3 rest = LocalPosition(*block->node);
        Swap(kMoveFrom, kMoveTo);
        EXPECT_EQ(CurrentPhase(), EventType::ReadyInput);
        EXPECT_EQ(BlockAt(kMoveFrom), block);
        // The target lies to the left, so the refused block leans that way before it comes back.
        EXPECT_LT(LocalPosition(*block->node).x, rest.x);
        Wait(0.2);
        EXPECT_EQ(LocalPosition(*block->node), rest);
    }
}

TEST_F(SwapTest, ABlockRefusedAgainWhileItLeansStillComesBackToItsCell) {
    StartBoard("", {{kCentre, "+wood03"}});
    const auto block = BlockAt(kCentre);
    const Vec3 rest = LocalPosition(*block->node);
    Swap(kCentre, kCentre.Step(PositionType::Top));
    ASSERT_NE(LocalPosition(*block->node), rest);
    // The second refusal arrives while the block is still off its cell. Were the leaning position
    // taken for the resting one, the block would end up beside its cell.
    Swap(kCentre, kBelowCentre);
    EXPECT_EQ(CurrentPhase(), EventType::ReadyInput);
    Wait(0.3);
    EXPECT_EQ(LocalPosition(*block->node), rest);
}

TEST_F(SwapTest, AGestureSurvivesAnUnswappableBlockButNotADistantOne) {
    StartBoard("", {{{2, 6}, "brick"}});
    PointerDown(kCentre);
    // This cell is too far from the centre, which ends the gesture, so reaching a neighbour
    // afterwards swaps nothing.
    PointerTo({4, 8});
    PointerTo(kBelowCentre);
    EXPECT_EQ(CurrentPhase(), EventType::ReadyInput);
    PointerUp();

    PointerDown(kCentre);
    // The brick cannot be swapped, but the gesture goes on and the next neighbour still counts.
    PointerTo({2, 6});
    EXPECT_EQ(CurrentPhase(), EventType::ReadyInput);
    PointerTo(kBelowCentre);
    EXPECT_EQ(CurrentPhase(), EventType::Swap_Start);
}

TEST_F(SwapTest, ADragWaitsForAnObstacleToFinishItsMove) {
    StartBoard();
    GameGlobalData.isCheckingTurn = true;
    PointerDown(kMoveFrom);
    PointerTo(kMoveTo);
    EXPECT_EQ(CurrentPhase(), EventType::ReadyInput);
    GameGlobalData.isCheckingTurn = false;
    // The pointer has not moved since the flag was cleared, so the waiting drag has to start the
    // swap on its own.
    Frames();
    EXPECT_EQ(CurrentPhase(), EventType::Swap_Start);
}

TEST_F(SwapTest, TheCounterWarnsFromFiveMovesAndCountsAddedMovesOneByOne) {
    StartBoard("moves 6");
    const auto moves = MoveManager::Instance();
    EXPECT_FALSE(IsActive(*moves->MoveObj_5LEft));
    moves->MoveCount();
    EXPECT_TRUE(IsActive(*moves->MoveObj_5LEft));
    EXPECT_FALSE(IsActive(*moves->MoveObj));

    // The counter stands at 5 here. The first added move shows at once as 6, the second within 0.4
    // seconds as 7, and the third brings the text to 8.
    moves->Add3MoveCount();
    EXPECT_EQ(Moves(), 6);
    Wait(0.4);
    EXPECT_EQ(Moves(), 7);
    Wait(2);
    EXPECT_THAT(VisibleTexts(), testing::Contains("8"));
}

}  // namespace
}  // namespace frelbix
