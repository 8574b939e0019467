/*
 * Checks what special blocks do when they fire on their own: which cells they empty, how long that
 * takes, and what they do to fences, tiles and other special blocks. Areas are given as a Shape
 * around the centre, with columns counted to the right and half-rows downwards, and CellsOf turns
 * them into cells. Expected times add the 0.1 seconds of the end check to the length of the blast.
 * Apart from the wild block that is swapped, blocks are fired by a direct call of Destroy.
 */
#include "blast_fixture.h"
#include "engine/node_state.h"
#include "turn/move_manager.h"
#include "ui/ingame/tutorial_manager.h"

namespace frelbix {
namespace {

using testing::ElementsAre;
using Firing = BlastTest;

TEST_F(Firing, EachSpecialBlockTakesItsAreaAfterASecondAtTwentyPointsABlock) {
    const std::pair<const char*, Shape> specials[] = {
        {"R|", [](int columns, int) { return columns == 0; }},
        {"R/", [](int columns, int halfRows) { return columns == -halfRows; }},
        {"R\\", [](int columns, int halfRows) { return columns == halfRows; }},
        {"R*", IsOnLine},
        {"R!", IsInTntArea},
    };
    for (const auto& [piece, area] : specials) {
        SCOPED_TRACE(piece);
        Start({{kCentre, piece}});
        Destroy({kCentre});
        // The blocker is up as soon as the call returns, without a frame in between.
        EXPECT_TRUE(IsActive(*DestroyManager::Instance()->BlockBlocker));

        const Aftermath after = UntilDestroyed();
        EXPECT_EQ(after.emptied, CellsOf(area));
        // The upright rocket empties the 9 cells of its column for 180 points. The area of "R!"
        // holds 13 cells, which makes 260.
        EXPECT_EQ(after.score, 20 * std::ssize(after.emptied));
        EXPECT_NEAR(after.seconds, 1 + kEndCheckSeconds, kTolerance);
    }
}

TEST_F(Firing, ALineSetsOffWhatItCrossesSparesAWildBlockAndStopsAtACushion) {
    const DataPos wild{2, 12};
    const DataPos secondRocket{2, 16};
    // Going up, the line passes the roped cushion at half-row -2, which stays, and ends with the
    // bare cushion at -4, which goes. Going down, it leaves the wild block at 4 and sets off the
    // rocket at 8.
    Start({{kCentre, "R|"}, {{2, 4}, "cushion"}, {kAbove, "cushion+rope"}, {wild, "@"}, {secondRocket, "B/"}});
    Destroy({kCentre});

    const Aftermath after = UntilDestroyed();
    EXPECT_EQ(after.emptied, CellsOf([](int columns, int halfRows) {
                  const bool isOnFirst = columns == 0 && halfRows >= -4 && halfRows != -2 && halfRows != 4;
                  // The second rocket starts at column 0, half-row 8 and runs up to the right, so
                  // the sum stays 8: (1, 7), (2, 6), (3, 5), (4, 4).
                  return isOnFirst || columns + halfRows == 8;
              }));
    // The second rocket fires when the first is done, so their times of one second each add up.
    EXPECT_NEAR(after.seconds, 2 + kEndCheckSeconds, kTolerance);
}

TEST_F(Firing, FencesOpenBetweenTheCellsOfAnAreaUnlessTheyAreFixed) {
    const std::pair<const char*, Shape> specials[] = {
        {"R/", [](int columns, int halfRows) { return columns == -halfRows; }}, {"R!", IsInTntArea}};
    for (const auto& [piece, area] : specials) {
        SCOPED_TRACE(piece);
        Start({{kCentre, piece}});
        FenceEverything();
        Destroy({kCentre});
        // Checked without a frame in between: the fences open in the call to Destroy itself, not
        // at the end of the blast.
        ExpectOpenedWithin(CellsOf(area));
    }

    Start({{kCentre, "R|+wood0+steel3"}});
    Destroy({kCentre});
    UntilDestroyed([] {
        // Side 0 had a breakable fence and is now open. Side 3 has a fixed one, which stands
        // although the line runs through it.
        EXPECT_THAT(TileAt(kCentre)->fenceType, ElementsAre(0, 0, 0, TileObject::kFixedFence, 0, 0));
        EXPECT_TRUE(TileAt(kCentre)->isFence[3]);
    });
}

TEST_F(Firing, ABlastClearsSandAndTheTilesOfItsOwnColour) {
    // What counts is the colour of the blast, which is red here, not that of the block on the
    // tile: a red tile clears under a blue block. Empty cells are hit as well, while a rope takes
    // the hit for the tile beneath it.
    const struct {
        DataPos cell;
        const char* words;
        TileType becomes;
    } cells[] = {
        {{2, 0}, "_+sand2", TileType::Sand_Tile_Lv1},       {{2, 2}, "_+Rtile", TileType::Tile_Normal},
        {{2, 4}, "_+Btile", TileType::Sand_Tile_BLUE_Lv1},  {{2, 10}, "B+Rtile", TileType::Tile_Normal},
        {{2, 12}, "V+Btile", TileType::Sand_Tile_BLUE_Lv1}, {{2, 14}, "B+rope+Rtile", TileType::Sand_Tile_RED_Lv1},
    };
    Pieces pieces{{kCentre, "R|"}};
    for (const auto& row : cells) pieces.emplace_back(row.cell, row.words);
    Start(pieces);
    Destroy({kCentre});

    UntilDestroyed([&] {
        for (const auto& row : cells) EXPECT_EQ(TileAt(row.cell)->Type(), row.becomes) << row.words;
    });
}

TEST_F(Firing, ABoomerangTakesOneBlockAndATutorialMayChooseIt) {
    const DataPos target{4, 2};
    Start({{kCentre, "R<"}});
    TutorialManager::Instance()->isBoomerang = true;
    // Without this choice the target would not be known in advance. It has to be set before the
    // boomerang is fired.
    TutorialManager::Instance()->bmData = target;
    Destroy({kCentre});

    const Aftermath after = UntilDestroyed();
    EXPECT_THAT(after.emptied, ElementsAre(target, kCentre));
    EXPECT_NEAR(after.seconds, 0.95 + kEndCheckSeconds, kTolerance);
}

TEST_F(Firing, TheRefillWaitsForAWildBlockThatOutlastsTheRocketFiredWithIt) {
    const DataPos wild{4, 0};
    Start({{kCentre, "R|"}, {wild, "@"}});
    // Of the colours on the board this leaves pink, which the wild block therefore takes: the
    // three blocks of the corner move.
    DestroyManager::Instance()->UseColorList = {ColorType::Red, ColorType::Orange, ColorType::Yellow, ColorType::Green};
    Destroy({kCentre, wild});

    const Aftermath after = UntilDestroyed();
    EXPECT_THAT(after.emptied, testing::IsSupersetOf(Cells{wild, {0, 10}, {0, 14}, {0, 16}}));
    // Three blocks at 0.03 seconds apiece and 1.2 more make 1.29, longer than the rocket's one
    // second, so a refill tied to the rocket alone would come too early.
    EXPECT_NEAR(after.seconds, 3 * 0.03 + 1.2 + kEndCheckSeconds, kTolerance);
    EXPECT_EQ(after.score, 20 * (9 + 3 + 2)) << "the wild block counts twice";
}

TEST_F(Firing, AWildBlockSwappedWithAPlainOneTakesItsColourForOneMove) {
    // The blue block at (4, 0) goes and takes the brick below it along. The one at (0, 0) is
    // covered in slime and keeps its cell.
    Start({{kCentre, "B"}, {kBelow, "@"}, {{4, 0}, "B"}, {{4, 2}, "brick1"}, {{0, 0}, "B+slime"}});
    SwapIntoCentre(EventType::RainBow_SwapEnd);

    const Aftermath after = UntilDestroyed();
    EXPECT_THAT(after.emptied, ElementsAre(DataPos{4, 0}, DataPos{4, 2}, kCentre, kBelow));
    EXPECT_NEAR(after.seconds, 2 * 0.03 + 1.2 + kEndCheckSeconds, kTolerance);
    EXPECT_EQ(MoveManager::Instance()->moveCount, 19);
}

TEST_F(Firing, ASpecialBlockOfAnUnknownColourFiresWithoutAnError) {
    Start({{kCentre, "R|"}, {kAbove, "B!"}});
    // Neither value is a real colour, so whatever looks up something by colour has to cope with
    // both.
    BlockAt(kCentre)->Attr().colorType = ColorType::None;
    BlockAt(kAbove)->Attr().colorType = ColorType::COLOR_MAX;
    Destroy({kCentre});
    // This cell is two columns left of the rocket's line, so it was emptied by the second block,
    // which the rocket set off.
    EXPECT_THAT(UntilDestroyed().emptied, testing::Contains(DataPos{1, 6}));
}

}  // namespace
}  // namespace frelbix
