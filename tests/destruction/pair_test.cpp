/*
 * Checks what happens when two special blocks are swapped with each other: the area, time, score,
 * quest counter and move count of their joint blast, and the cases where one of them is a wild
 * block or a bomb. StartPair places the two, and a swap brings the dragged one into the centre,
 * where the areas have their origin. SwapIntoCentre comes before UntilDestroyed, so measured times
 * leave out the swap. Tests that must change the board before the blast call Swap themselves.
 */
#include "blast_fixture.h"
#include "core/game_global_data.h"
#include "core/pools.h"
#include "engine/node_state.h"
#include "goals/goal_manager.h"
#include "match/match_manager.h"
#include "turn/move_manager.h"

namespace frelbix {
namespace {

using testing::IsEmpty;
using testing::IsSupersetOf;
using Quests = QuestCounters;

class Pairs : public BlastTest {
protected:
    // The dragged block ends up in the centre, the other below it.
    void StartPair(std::string dragged, std::string other, Pieces pieces = {}, std::string_view settings = "") {
        // The pair goes in last, so it wins over a piece given for the same cell.
        pieces.insert(pieces.end(), {{kBelow, dragged}, {kCentre, other}});
        Start(pieces, settings);
    }

    // The centre and the cell below it, two half-rows down.
    static bool IsThePair(int columns, int halfRows) { return columns == 0 && (halfRows == 0 || halfRows == 2); }
    static bool IsInTntPairArea(int columns, int halfRows) { return std::abs(columns) <= 2 && std::abs(halfRows) <= 4; }
    static bool IsInTurtlePairArea(int columns, int halfRows) {
        // Besides the lines, this takes the 19 cells within two steps of the centre. At two
        // columns it reaches two half-rows up and down, where the area of the TNT pair reaches
        // four.
        return IsOnLine(columns, halfRows) || (std::abs(columns) <= 2 && std::abs(columns) + std::abs(halfRows) <= 4);
    }
};

TEST_F(Pairs, EachTakesItsAreaAtItsTimeForOneMove) {
    const struct {
        const char* dragged;
        const char* other;
        int Quests::*counter;
        double seconds;
        Shape area;
        // Cells emptied by boomerangs outside the area. Where they land is not fixed, so they are
        // checked by number and not by place.
        int flights = 0;
    } pairs[] = {
        {"R|", "B\\", &Quests::quest_rocket_rocket_create, 1.25, [](int c, int r) { return c == 0 || c == r; }},
        {"R/", "B/", &Quests::quest_rocket_rocket_create, 1.6, [](int c, int r) { return c == -r; }},
        {"R!", "B|", &Quests::quest_rocket_tnt_create, 1.25, [](int c, int) { return std::abs(c) <= 1; }},
        {"R/", "B!", &Quests::quest_rocket_tnt_create, 1.25, [](int c, int r) { return std::abs(c + r) <= 2; }},
        {"R\\", "B!", &Quests::quest_rocket_tnt_create, 1.25, [](int c, int r) { return std::abs(c - r) <= 2; }},
        {"R!", "B!", &Quests::quest_tnt_tnt_create, 1.616, IsInTntPairArea},
        {"R*", "B/", &Quests::quest_rocket_turtle_create, 2.667, IsInTurtlePairArea},
        {"R!", "B*", &Quests::quest_tnt_turtle_create, 2.667, IsInTurtlePairArea},
        {"R*", "B*", &Quests::quest_turtle_turtle_create, 2.1,
         [](int c, int r) { return std::abs(c) <= 1 || std::abs(std::abs(c) - std::abs(r)) <= 2; }},
        {"@", "@", &Quests::quest_ufo_ufo_create, 3, [](int, int) { return true; }},
        {"R<", "B<", &Quests::quest_boomerang_boomerang_create, 0.95, IsThePair, 3},
        {"R<", "B\\", &Quests::quest_rocket_boomerang_create, 1, [](int c, int r) { return c == r; }, 3},
        {"R!", "B<", &Quests::quest_boomerang_tnt_create, 1, IsInTntArea, 3},
        {"R<", "B*", &Quests::quest_boomerang_turtle_create, 1, IsOnLine, 3},
    };
    for (const auto& pair : pairs) {
        SCOPED_TRACE(std::string(pair.dragged) + " with " + pair.other);
        StartPair(pair.dragged, pair.other);
        SwapIntoCentre();

        const Aftermath after = UntilDestroyed();
        // Both blocks of the pair vanish even where the shape leaves one out. The line of "R/"
        // with "B/", for example, misses the cell below the centre.
        const Cells area = CellsOf([&](int c, int r) { return IsThePair(c, r) || pair.area(c, r); });
        EXPECT_THAT(after.emptied, IsSupersetOf(area));
        // Two boomerangs empty the 2 cells of the pair and 3 others: 5 cells and 100 points.
        EXPECT_EQ(after.emptied.size(), area.size() + pair.flights);
        EXPECT_EQ(after.score, 20 * std::ssize(after.emptied));
        EXPECT_NEAR(after.seconds, pair.seconds + kEndCheckSeconds, kTolerance);
        EXPECT_EQ(GameGlobalData.*pair.counter, 1);
        EXPECT_EQ(MoveManager::Instance()->moveCount, 19);

        Settle();
        // Effects may outlast the refill. After this second both pools must have everything back,
        // or effects would pile up over a long game.
        Wait(1);
        EXPECT_THAT(EffectPool().Spawned(), IsEmpty());
        EXPECT_THAT(PairEffectPool().Spawned(), IsEmpty());
    }
}

TEST_F(Pairs, FencesOpenBetweenTheCellsOfTheLargeAreas) {
    const std::pair<const char*, Shape> partnersOfTnt[] = {{"B!", IsInTntPairArea}, {"B*", IsInTurtlePairArea}};
    for (const auto& [partner, area] : partnersOfTnt) {
        SCOPED_TRACE(partner);
        StartPair("R!", partner);
        // The swap begins on an open board and the fences go up behind it, before the blast.
        // SwapIntoCentre would wait too long for that.
        Swap(kBelow, kCentre);
        FenceEverything();
        Wait(0.5);
        ExpectOpenedWithin(CellsOf(area));
    }
}

TEST_F(Pairs, RocketsOnOneLineHitItAgain) {
    const DataPos roped{2, 4};
    const DataPos bareSand{2, 0};
    const DataPos lastBrick{2, 14};
    // After the swap "R|" is in the centre and "B|" below it, while the sand stays with its tile
    // at kBelow. There it falls from 3 to 1, the rope loses both layers but its block stays, and
    // the bare sand falls from 4 to 1.
    StartPair("R|+sand3", "B|", {{roped, "V+rope2"}, {bareSand, "_+sand4"}, {lastBrick, "brick1"}}, "goals brick:5");
    SwapIntoCentre();

    UntilDestroyed([&] {
        // A failure here leaves just this lambda, which keeps the next line from using a block
        // that is gone.
        ASSERT_TRUE(BlockAt(roped));
        EXPECT_TRUE(BlockAt(roped)->IsUnlayered());
        EXPECT_EQ(TileAt(bareSand)->Type(), TileType::Sand_Tile_Lv1);
        EXPECT_EQ(TileAt(kBelow)->Type(), TileType::Sand_Tile_Lv1);
        EXPECT_EQ(GoalManager::Instance()->colCount[0], 4) << "the brick went at the second hit, and counts once";
    });
}

TEST_F(Pairs, TheSecondRocketOnALineGetsPastTheCushionThatStoppedTheFirst) {
    StartPair("R|", "B|", {{kAbove, "cushion"}, {{2, 12}, "V+rope2"}});
    SwapIntoCentre();
    // The rope below loses one of its two layers, so the second rocket's way past the cushion does
    // not bring a second hit here.
    const Aftermath after = UntilDestroyed([] { EXPECT_EQ(BlockAt({2, 12})->Layer(), ObstacleLayerType::Tick_1); });
    EXPECT_THAT(after.emptied, testing::Contains(DataPos{2, 0}));
}

TEST_F(Pairs, EveryFlightCountsForABoomerangGoal) {
    for (const char* partner : {"B<", "B!"}) {
        StartPair("R<", partner, {}, "goals ?<:9");
        SwapIntoCentre();
        // Three flights take the goal from 9 to 6, whether the partner is a second boomerang or
        // not.
        UntilDestroyed([&] { EXPECT_EQ(GoalManager::Instance()->colCount[0], 6) << partner; });
    }
}

TEST_F(Pairs, AWildBlockCopiesItsPartnerAndTheCopiesFireInTurn) {
    // Both corner blocks are blue like the partner and become copies of it, the one in the box
    // included.
    StartPair("@", "B!", {{{0, 0}, "B"}, {{4, 0}, "Bbox"}});
    SwapIntoCentre();

    const Aftermath after = UntilDestroyed();
    // Two corners of five cells each, and the pair: the partner itself does not go off.
    EXPECT_EQ(after.emptied.size(), 2 * 5 + 2);
    // Three blue blocks at 0.03 seconds apiece, then 1.4, 0.5 and the last second, give 2.99
    // before the end check.
    EXPECT_NEAR(after.seconds, 3 * 0.03 + 1.4 + 0.5 + 1 + kEndCheckSeconds, kTolerance);
    EXPECT_EQ(GameGlobalData.quest_tnt_ufo_create, 1);
    EXPECT_EQ(GameGlobalData.quest_random_remove, 1);
}

TEST_F(Pairs, AWildBlockWaitsForItsCopiesHoweverManyThereAre) {
    StartPair("@", "B<");
    Swap(kBelow, kCentre);
    int copies = 0;
    // The swap has begun, but the wild block has not yet looked for its colour. Turning the upper
    // eight rows blue now gives it up to 36 blocks to copy: four rows of five and four of four.
    for (const Ref<HexaObject>& block : BoardBlocksByRow()) {
        if (block->Type() != BlockType::Normal || block->Cell().y > 7) continue;
        block->ChangeColor(ColorType::Blue);
        ++copies;
    }
    ASSERT_GT(copies, 30);

    // The partner is itself a boomerang and counts along with its copies.
    UntilDestroyed([&] { EXPECT_EQ(GameGlobalData.quest_boomerang_remove, copies + 1); });
    Settle();
    // A block that was never handed back to the pool would make the first number larger.
    EXPECT_EQ(BlockPool().Spawned().size(), BoardBlocksByRow().size());
}

TEST_F(Pairs, ABombCombinesWithNothingAndTheSwapIsTakenBack) {
    StartPair("Rbomb", "B|");
    Swap(kBelow, kCentre);
    Until(EventType::MatchMiss_End);
    Settle();

    // The bomb is back where it started. No move is charged, and no changed position may be left
    // behind for the next match to find.
    EXPECT_EQ(BlockAt(kBelow)->Obstacle(), ObstacleType::Bomb);
    for (const DataPos cell : {kBelow, kCentre}) EXPECT_TRUE(IsActive(*BlockAt(cell)->IdleObj));
    EXPECT_THAT(MatchManager::Instance()->changedPositionList, IsEmpty());
    EXPECT_EQ(MoveManager::Instance()->moveCount, 20);
}

}  // namespace
}  // namespace frelbix
