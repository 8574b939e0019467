/*
 * Plays matches, direct hits and waits against bricks, cushions, tops, jacks, boxes and bombs, and
 * checks the goals, points, pictures and pooled effects that follow. Most tests put one piece on
 * the anvil: Strike hits it through a match and a whole turn, Hit at once and without a match's
 * points. GoalLeft drops when a hit is counted and GoalShown when the collected piece arrives, so
 * the two can differ for a while.
 */
#include <glm/geometric.hpp>

#include "core/popup_define.h"
#include "core/sound_common.h"
#include "engine/animation/animator.h"
#include "engine/component.h"
#include "engine/draw/sprite.h"
#include "engine/node_state.h"
#include "obstacles/bomb_block.h"
#include "obstacles/cushion_block.h"
#include "obstacles/lego_block.h"
#include "obstacles/obstacle_fixture.h"
#include "obstacles/pierot_block.h"
#include "obstacles/random_box_block.h"
#include "obstacles/top_spin_block.h"

namespace frelbix {
namespace {

using HitsTest = ObstacleTest;

std::string PictureAt(DataPos cell) {
    return GetOn<Sprite>(*BlockAt(cell)->IdleObj)->picture.Name();
}

TEST_F(HitsTest, MatchesBesideAnObstacleLeadToItsGoal) {
    constexpr int kMatchPoints = 60;
    const struct {
        const char* piece;
        const char* goal;
        int hits;
        int points;
        int QuestCounters::*quest;
    } kCases[] = {
        {"brick1", "brick:1", 1, 300, &QuestCounters::quest_legoblock_remove},
        {"brick5", "brick:1", 5, 300, &QuestCounters::quest_legoblock_remove},
        {"cushion", "cushion:1", 1, 800, &QuestCounters::quest_shiled_remove},
        {"top1", "top:1", 2, 500, &QuestCounters::quest_topspin_remove},
        {"top2", "top:1", 1, 500, &QuestCounters::quest_topspin_remove},
        {"jack", "jack:1", 1, 300, &QuestCounters::quest_jack_remove},
        {"bunny+grass3", "bunny:1", 3, 200, &QuestCounters::quest_bunny_remove},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.piece);
        StartOnAnvil(c.piece, c.goal);
        for (int hit = 0; hit < c.hits; ++hit) {
            // The earlier hits must leave the goal alone; the piece counts with its last.
            EXPECT_EQ(GoalLeft(), 1);
            Strike();
        }
        Wait(4);
        EXPECT_EQ(GoalLeft(), 0);
        EXPECT_EQ(GoalShown(), 0);
        // For top1, 2 matches at 60 and 500 for the top make 620.
        EXPECT_EQ(Score(), c.hits * kMatchPoints + c.points);
        EXPECT_EQ(GameGlobalData.*c.quest, 1);
        EXPECT_THAT(CollectEffectPool().Spawned(), testing::IsEmpty());
    }
}

TEST_F(HitsTest, ABrickLosesOneLayerPerHalfSecond) {
    StartOnAnvil("brick3");
    Hit(kAnvil);
    EXPECT_EQ(CountOut(CollectEffectPool(), "FX_WoodBlock03"), 1);
    // The hit at frame 29 is ignored and does not start the half second afresh, or the one at
    // frame 31 would be ignored too.
    Frames(29);
    Hit(kAnvil);
    EXPECT_EQ(PictureAt(kAnvil), "obstacle/brick_2");
    Frames(2);
    Hit(kAnvil);
    EXPECT_EQ(PictureAt(kAnvil), "obstacle/brick_1");
}

TEST_F(HitsTest, CountsAndColoursOutOfRangeStillGetAPicture) {
    StartOnAnvil("brick1");
    const Ref<Lego_Block> brick = At<Lego_Block>(kAnvil);
    // The count itself stays at 40 and just the picture stops at the fifth, while a negative count
    // becomes 0.
    BlockAt(kAnvil)->Attr().modeIndex = 40;
    brick->SetImage();
    EXPECT_EQ(brick->legoIndex, 40);
    EXPECT_EQ(PictureAt(kAnvil), "obstacle/brick_5");
    BlockAt(kAnvil)->Attr().modeIndex = -3;
    brick->SetImage();
    EXPECT_EQ(brick->legoIndex, 0);

    StartOnAnvil("Gbox");
    At<RandomBox_Block>(kAnvil)->SetColor(ColorType::Random);
    EXPECT_EQ(PictureAt(kAnvil), "obstacle/random_box@green");
    At<RandomBox_Block>(kAnvil)->SetColor(ColorType(30));
    EXPECT_EQ(PictureAt(kAnvil), "obstacle/random_box@pink");
}

TEST_F(HitsTest, ACushionReachedTwiceInOnePassCountsOnce) {
    StartOnAnvil("cushion", "cushion:5");
    const Ref<HexaObject> cushion = BlockAt(kAnvil);
    cushion->Get<Cushion_Block>()->SetState();
    // This reaches the cushion a second time in the same pass: the goal goes from 5 to 4, not 3,
    // and 800 is paid once.
    DestroyManager::Instance()->DestroyBlock(cushion);
    EXPECT_EQ(GoalLeft(), 4);
    EXPECT_EQ(Score(), 800);
}

TEST_F(HitsTest, ALayerShieldsATopFromTheMatchBesideIt) {
    StartOnAnvil("top1+rope");
    // A bare top1 needs two hits, and here the rope keeps the first from it.
    Strike();
    EXPECT_EQ(At<TopSpinBlock>(kAnvil)->nowState, TopSpinBlock::kStill);
}

TEST_F(HitsTest, ATopCountsAtOnceAndShowsWhenItLands) {
    StartOnAnvil("top2", "top:3");
    const float distance = glm::distance(Vec2(WorldPosition(*BlockAt(kAnvil)->node)),
                                         Vec2(WorldPosition(*GameGlobalData.TopSpinDestinationPosition)));
    Hit(kAnvil);
    EXPECT_EQ(GoalLeft(), 2);
    // The flight takes 0.333 s plus 0.125 s per unit of distance, so 0.833 s over 4 units. The two
    // checks fall 0.04 s before and after its end.
    Wait(0.333 + 0.125 * distance - 0.04);
    EXPECT_EQ(GoalShown(), 3);
    Wait(0.08);
    EXPECT_EQ(GoalShown(), 2);
}

TEST_F(HitsTest, WithoutTheirGoalsNothingFliesAndAJackPaysNothing) {
    for (const auto& [piece, points] : {std::pair{"top2", 500}, {"Gball1", 500}, {"jack", 0}}) {
        StartOnAnvil(piece);
        Hit(kAnvil);
        Wait(0.7);
        EXPECT_EQ(Score(), points) << piece;
        EXPECT_THAT(CollectEffectPool().Spawned(), testing::IsEmpty()) << piece;
    }
}

TEST_F(HitsTest, AJackTakesAnotherHitOnceTheFirstIsCounted) {
    StartOnAnvil("jack", "jack:5");
    Hit(kAnvil);
    Wait(0.1);
    // This hit comes while the first is still uncounted, and is lost: two of the three count,
    // which leaves 5 - 2 = 3 and pays 2 * 300.
    Hit(kAnvil);
    EXPECT_EQ(GoalLeft(), 5);
    Wait(0.15);
    EXPECT_EQ(GoalLeft(), 4);
    Hit(kAnvil);
    Wait(3);
    EXPECT_EQ(GoalShown(), 3);
    EXPECT_EQ(Score(), 600);
}

// The swap's match hits the jack, and the board is at rest before its points come, which alone reach the first star:
// whether or not that was the last move, the level is won.
TEST_F(HitsTest, AJackWhosePointsWinTheLevelAfterTheTurnEndsIt) {
    for (const int moves : {2, 1}) {
        StartLevel(fmt::format(R"(
            goals jack:1
            moves {}
            stars 360 5000 9000
            no-drop-points
            board
            . R . G!
            . jack
            . R . B|
            .
            . B
            .
            . R)",
                               moves));
        Swap({1, 6}, {1, 4});
        // The match pays 60 and the jack 300, which makes the star's 360 exactly. With a single
        // move, even the failure phase is reached before those points land.
        Until(moves > 1 ? EventType::ReadyInput : EventType::GameFailEnd, [] { ASSERT_LT(Score(), 360); });
        Wait(1);
        Settle();
        EXPECT_EQ(POPUP_DEFINE.POPUP_STATE, POPUP_LEVELCLEAR) << moves;
    }
}

TEST_F(HitsTest, AJackPromptsAnIdlePlayerAgainAndAgain) {
    StartOnAnvil("jack", "jack:5");
    Wait(1.1);
    // The 1.1 s already waited must not count: without the restart, the prompt would sound within
    // the next 4.1 s.
    Game().resetJackIdle();
    const int before = TimesPlayed(SoundCommon::JACK_IDLE);
    Wait(4.1);
    EXPECT_EQ(TimesPlayed(SoundCommon::JACK_IDLE), before);
    Wait(0.2);
    EXPECT_TRUE(IsActive(*BlockAt(kAnvil)->ReadyAnimationObj));
    Wait(5.2);
    // One prompt has come by 4.3 s after the restart, and one more by 9.5 s.
    EXPECT_EQ(TimesPlayed(SoundCommon::JACK_IDLE), before + 2);
}

TEST_F(HitsTest, ABombStepsOncePerSwapAndBlastsAllButWildBlocks) {
    StartWithHammer(R"(
        goals V:1
        board
        . . . G
        . . @ brick1+steel4
        . . . Ybomb3
        .
        . . . O)");
    constexpr DataPos kBomb{3, 2};
    const Ref<Bomb_Block> bomb = At<Bomb_Block>(kBomb);
    bomb->AddState();
    bomb->AddState();
    // If both calls and the strike each took a step, the 3 would be used up by the end of the
    // strike, but the bomb still shows 1 there.
    EXPECT_EQ(bomb->bombAnimation->State(), "idle04_start");
    Strike();
    EXPECT_EQ(bomb->bombAnimation->State(), "idle04");
    EXPECT_EQ(PictureAt(kBomb), "obstacle/bomb_1@yellow");

    const Ref<HexaObject> wild = BlockAt({2, 1});
    // Looked up before the blast, since afterwards the cells no longer lead to these blocks.
    const BlockList blasted = {BlockAt(kBomb), BlockAt({3, 0}), BlockAt({3, 1}), BlockAt({3, 4})};
    bomb->AddState();
    Until(EventType::Destroy_End);
    for (const Ref<HexaObject>& block : blasted) EXPECT_FALSE(BlockPool().IsSpawned(block->node));
    EXPECT_TRUE(BlockPool().IsSpawned(wild->node));
}

}  // namespace
}  // namespace frelbix
