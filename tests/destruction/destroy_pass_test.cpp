/*
 * Checks what a destroy pass does to the blocks it is given and to what lies around them: hits on
 * layers and tiles, goal counts, the making of a rocket and the combo count. Most tests hand their
 * blocks straight to the DestroyManager, while two let a swap make the match. The state is read
 * inside UntilDestroyed, at Destroy_End, because the refill that follows would fill the emptied
 * cells again.
 */
#include "blast_fixture.h"
#include "core/game_global_data.h"
#include "core/sound_common.h"
#include "engine/node_state.h"
#include "goals/goal_manager.h"
#include "level/game_manager.h"

namespace frelbix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DestroyPass : public BlastTest {
protected:
    // The upper right neighbour of the centre. It also touches kAbove but not kBelow.
    static constexpr DataPos kBeside{2, 7};

    // Dragging the red block beside the centre into it makes a column of four.
    static Pieces FourInAColumn() { return {{{2, 4}, "R"}, {kAbove, "R"}, {kBelow, "R"}, {kBeside, "R"}}; }
    // Goal counters run down: after "goals R:9" and one red block this gives 8.
    static int GoalLeft(int slot) { return GoalManager::Instance()->colCount[slot]; }

    // A pass like that of a match over these cells, which makes a red rocket on the first.
    static void MatchIntoRocket(const Cells& cells) {
        BlockList blocks;
        for (const DataPos cell : cells) blocks.push_back(BlockAt(cell));
        // The rocket takes its place from the first cell, so the list must not be empty.
        const Data_SpecialMatch rocket{cells[0].x, cells[0].y, BlockType::Stripe1, ColorType::Red, blocks};
        DestroyManager::Instance()->DestoryBlocks_re(blocks, {rocket}, true);
    }
};

TEST_F(DestroyPass, AMatchedBlockCountsHitsItsTileAndTheObstaclesAroundIt) {
    Start({{kCentre, "R+sand2+steel0"}, {kAbove, "B+slime2"}, {kBelow, "brick1"}, {kBeside, "B+rope"}}, "goals R:9");
    // With isAround set, the pass reaches past its one block: the slime above loses a layer and
    // the brick below goes. The rope beside the centre holds, since being next to a match does not
    // loosen it.
    Destroy({kCentre}, true);

    const Aftermath after = UntilDestroyed([] {
        EXPECT_EQ(TileAt(kCentre)->Type(), TileType::Sand_Tile_Lv1);
        EXPECT_EQ(BlockAt(kAbove)->Layer(), ObstacleLayerType::Pack_1);
        EXPECT_TRUE(BlockAt(kBeside)->IsRoped());
    });
    EXPECT_THAT(after.emptied, ElementsAre(kCentre, kBelow));
    EXPECT_NEAR(after.seconds, kEndCheckSeconds, kTolerance);
    EXPECT_EQ(GoalLeft(0), 8);
    EXPECT_EQ(GameGlobalData.quest_red_block_remove, 1);
}

TEST_F(DestroyPass, LayersTakeTheHitAndWaitingBallsIgnoreIt) {
    Start({{kCentre, "R|+rope2"}, {kAbove, "B!+bubble"}, {kBelow, "Vball2"}, {{0, 0}, "Bball1"}, {kBeside, "brick2"}});
    // The rocket and the bomb-like "B!" lose a layer instead of firing, which the time below
    // confirms: 0.1 seconds, with no second spent on a blast. The cell (4, 1) lies beyond the end
    // of its shorter row, so the pass must also cope with an entry that has no block.
    Destroy({kCentre, kAbove, kBelow, {4, 1}});

    const Aftermath after = UntilDestroyed([] {
        EXPECT_EQ(BlockAt(kCentre)->Layer(), ObstacleLayerType::Tick_1);
        EXPECT_TRUE(BlockAt(kAbove)->IsUnlayered());
    });
    EXPECT_THAT(after.emptied, IsEmpty());
    EXPECT_NEAR(after.seconds, kEndCheckSeconds, kTolerance);
    EXPECT_EQ(GameGlobalData.quest_legoblock_remove, 0);
}

TEST_F(DestroyPass, FiringThatLeadsNowhereStillEndsTheCycle) {
    Start({{kCentre, "Rbomb"}, {kAbove, "@"}});
    // The wild block passes over colours on this list. With every real colour on it, nothing is
    // left to take, yet the pass still has to reach Destroy_End and let go of the blocker.
    DestroyManager::Instance()->UseColorList.assign(kRealColors.begin(), kRealColors.end());
    Destroy({kCentre, kAbove});

    const Aftermath after = UntilDestroyed();
    EXPECT_THAT(after.emptied, ElementsAre(kAbove, kCentre));
    EXPECT_FALSE(IsActive(*DestroyManager::Instance()->BlockBlocker));
}

TEST_F(DestroyPass, AMatchWithABombInItStillScores) {
    Start({{kAbove, "Rbomb"}, {kBelow, "R"}, {kBeside, "R"}});
    // The red block moves into the gap between the bomb and the other red one, which makes a
    // column of three.
    Swap(kBeside, kCentre);

    const Aftermath after = UntilDestroyed();
    EXPECT_THAT(after.emptied, ElementsAre(kAbove, kCentre, kBelow));
    EXPECT_EQ(after.score, 3 * 20);
}

TEST_F(DestroyPass, AMatchOfFourCountsFourAndEndsOnceItsRocketIsMade) {
    Start(FourInAColumn(), "goals R:9");
    Swap(kBeside, kCentre);
    // The clock of UntilDestroyed starts at this phase, so the 0.5 below covers the making of the
    // rocket and not the swap before it.
    Until(EventType::MakingSpecialBlock_Start);

    const Aftermath after = UntilDestroyed([] { EXPECT_TRUE(IsRocket(BlockAt(kCentre)->Type())); });
    EXPECT_THAT(after.emptied, ElementsAre(DataPos{2, 4}, kAbove, kBelow));
    EXPECT_NEAR(after.seconds, 0.5, kTolerance);
    // The block that became the rocket counts too: 9 - 4 = 5, though just three cells are empty.
    EXPECT_EQ(GoalLeft(0), 5);
}

TEST_F(DestroyPass, AShapeOnARopedCellEndsTheCycleOnceAndMakesNothing) {
    Start({{kCentre, "R+rope"}, {kAbove, "R"}}, "no-drop-points");
    int ends = 0;
    // Until would stop at the first end and miss a second one, so the ends are counted by a
    // subscription. It is declared after the counter it refers to and is therefore destroyed
    // before it.
    const Subscription counting = TimelineManager::Instance()->currentEventTypeRxProp.Subscribe(
        [&](EventType phase) { ends += phase == EventType::Destroy_End; });
    MatchIntoRocket({kCentre, kAbove});
    // Longer than the 0.5 seconds a rocket takes to be made plus the 0.1 of the end check, so a
    // late second end would still be counted.
    Wait(0.7);

    EXPECT_EQ(ends, 1);
    EXPECT_EQ(GameGlobalData.quest_rocket_create, 0);
}

TEST_F(DestroyPass, WhatMakesWayForASpecialBlockCountsAndHitsItsTileOnce) {
    // The three pieces are a special block, a ball and a plain block. For each, one hit takes the
    // goal from 3 to 2 and the sand from 3 to 2; a second hit would show in either number.
    for (const auto& [piece, goal] : {std::pair{"R!", "?!"}, {"Rball1", "ball"}, {"R", "R"}}) {
        SCOPED_TRACE(piece);
        Start({{kCentre, piece + std::string("+sand3")}, {{4, 0}, "Bball2"}, {{4, 16}, "Vball3"}},
              std::string("goals ") + goal + ":3");
        MatchIntoRocket({kCentre});

        UntilDestroyed([] {
            EXPECT_EQ(GoalLeft(0), 2);
            EXPECT_EQ(TileAt(kCentre)->Type(), TileType::Sand_Tile_Lv2);
            EXPECT_EQ(BlockAt(kCentre)->Type(), BlockType::Stripe1);
        });
    }
}

// The plain block that made way for the rocket is the only one in the pool, so the box's block is that very object.
TEST_F(DestroyPass, ARevealedBlockIsNotDestroyedForItsObjectsLastLife) {
    Start({{kCentre, "R"}, {kAbove, "Bbox"}}, "goals R:9");
    // The centre's object stands after the box in this list, so it may already be the revealed
    // blue block when its entry is reached. Destroying it then would empty kAbove and spoil the
    // count.
    const BlockList blocks{BlockAt(kAbove), BlockAt(kCentre)};
    const Data_SpecialMatch rocket{kCentre.x, kCentre.y, BlockType::Stripe1, ColorType::Red, {}};
    DestroyManager::Instance()->DestoryBlocks_re(blocks, {rocket}, true);

    const Aftermath after = UntilDestroyed([] { EXPECT_EQ(BlockAt(kAbove)->Color(), ColorType::Blue); });
    EXPECT_THAT(after.emptied, IsEmpty());
    EXPECT_EQ(GoalLeft(0), 8);
    EXPECT_EQ(GameGlobalData.quest_random_remove, 1);
}

TEST_F(DestroyPass, OddCombosArePraisedUpToNineWhereTheCountStops) {
    Start({});
    // Passes without blocks raise the combo too. The tenth and eleventh go beyond the limit and
    // must not play the sound for nine again.
    for (int clearing = 1; clearing <= 11; ++clearing) {
        Destroy({});
        Until(EventType::Destroy_End);
    }
    EXPECT_EQ(GameManager::Instance()->ComboCount, 9);
    for (const auto sound : {SoundCommon::COMBO3, SoundCommon::COMBO5, SoundCommon::COMBO7, SoundCommon::COMBO9}) {
        EXPECT_EQ(TimesPlayed(sound), 1) << sound;
    }
    Wait(0.5);
    EXPECT_THAT(VisibleTexts(), testing::Contains("Fantastic!"));
    // By now 1.7 seconds have passed since the last pass, and the praise has to be gone.
    Wait(1.2);
    EXPECT_FALSE(IsActive(*DestroyManager::Instance()->combo9));
}

}  // namespace
}  // namespace frelbix
