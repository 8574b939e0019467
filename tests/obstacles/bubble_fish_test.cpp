/*
 * Checks when a bubble fish shoots, how many bubbles it makes, and that it falls asleep once the
 * goal is met. A hit makes a fish ready; the shot comes at the end of the turn, or when a test
 * calls CheckBubbleFish or ShootBubble itself. Shots take time, so the waits between the hits
 * decide which overlap a test sets up.
 */
#include "engine/draw/sprite.h"
#include "engine/node_state.h"
#include "obstacles/bubble_fish_block.h"
#include "obstacles/obstacle_fixture.h"

namespace frelbix {
namespace {

class BubbleFishTest : public ObstacleTest {
protected:
    static constexpr DataPos kOtherFish{3, 0};

    // With the hammer's four, twelve blocks can take a bubble.
    void StartWithFish(std::string_view fish, std::string_view goal) {
        // The goal fills the first brace and the fish the second, the reverse of the parameters'
        // order.
        StartWithHammer(fmt::format(R"(
            goals {} V:1
            board
            . . . fish>1
            . {}+steel45
            . . . G Y
            .
            . . . O G
            .
            . . . Y O
            .
            . . . G Y)",
                                    goal, fish));
    }

    static bool ShowsOnlyAsleep(DataPos cell) {
        const Ref<BubbleFish_Block> fish = At<BubbleFish_Block>(cell);
        return IsActive(*fish->SleepObject) && !IsActive(*fish->ShootObject) &&
               !IsActive(*fish->spriteRenderer->node) && BlockAt(cell)->Obstacle() == ObstacleType::BubbleFish_Sleep;
    }
};

TEST_F(BubbleFishTest, ShootsOnceAtTheEndOfTheTurnThatHitIt) {
    StartWithFish("fish<3", "");
    Hit(kAnvil);
    Wait(1);
    EXPECT_EQ(Game().GetBubbleCount(), 0);
    // The match beside the fish hits it a second time in the same turn, yet 3 bubbles come out and
    // not 6.
    Strike();
    EXPECT_EQ(Game().GetBubbleCount(), 3);
    EXPECT_FALSE(GameGlobalData.isCheckingTurn);
}

TEST_F(BubbleFishTest, ADoubledShotTakesAtMostHalfOfTheCandidates) {
    StartWithFish("fish<4", "");
    const Ref<BubbleFish_Block> fish = At<BubbleFish_Block>(kAnvil);
    fish->isTwiceBubble = true;
    fish->ShootBubble();
    // Doubled, 4 would be 8, but half of the twelve candidates is 6.
    EXPECT_EQ(Game().GetBubbleCount(), 6);
    EXPECT_FALSE(fish->isTwiceBubble);
}

TEST_F(BubbleFishTest, AFishThatIsNotNeededStaysAtRestAndAllFallAsleep) {
    StartWithFish("fish<2", "bubble:2");
    Hit(kAnvil);
    Hit(kOtherFish);
    // The first fish already covers the 2 bubbles wanted, so this hit makes nothing ready.
    EXPECT_FALSE(At<BubbleFish_Block>(kOtherFish)->isReadyToShot);
    Game().CheckBubbleFish();
    Wait(1.6);
    EXPECT_EQ(Game().GetBubbleCount(), 2);
    EXPECT_TRUE(ShowsOnlyAsleep(kAnvil) && ShowsOnlyAsleep(kOtherFish));
}

TEST_F(BubbleFishTest, TheEndOfAnEarlierShotDoesNotCancelOneThatTheGoalNeeds) {
    StartWithFish("fish<2", "bubble:3");
    Hit(kOtherFish);
    Game().CheckBubbleFish();
    Wait(1.2);
    // The other fish has given 1 bubble of the 3, so the goal needs the 2 from this one.
    Hit(kAnvil);
    Hit(kOtherFish);
    Wait(0.5);
    Game().CheckBubbleFish();
    Wait(1.6);
    EXPECT_EQ(Game().GetBubbleCount(), 3);
    EXPECT_TRUE(ShowsOnlyAsleep(kAnvil) && ShowsOnlyAsleep(kOtherFish));
}

TEST_F(BubbleFishTest, OneThatMeetsTheGoalInMidShotShowsOnlyAsleep) {
    StartWithFish("fish<3", "bubble:1");
    Strike();
    Wait(1.6);
    Hit(kAnvil);
    // The fish could make 3, but the goal asks for 1.
    EXPECT_EQ(Game().GetBubbleCount(), 1);
    EXPECT_TRUE(ShowsOnlyAsleep(kAnvil));
}

TEST_F(BubbleFishTest, ABubbleWhoseBlockGoesInMidFlightStillGivesInputBack) {
    StartWithFish("fish<1", "");
    At<BubbleFish_Block>(kAnvil)->ShootBubble();
    ASSERT_TRUE(GameGlobalData.isCheckingTurn);
    // The targets count as bubbled while the bubbles are still in the air, so this takes their
    // destinations away.
    for (const Ref<HexaObject>& block : BoardBlocksByRow()) {
        if (block->IsBubble()) DestroyManager::Instance()->DeleteImmediately1(block);
    }
    Wait(3);
    EXPECT_FALSE(GameGlobalData.isCheckingTurn);
}

}  // namespace
}  // namespace frelbix
