/*
 * Checks the pogo stick's path, its hops, its idle hint and its win. The stick can set off while
 * the level starts, without a swap, so sand on the first step keeps it at the start until a test
 * clears it. Other tests block the third step instead and look at where the stick has stopped.
 */
#include "board/tile_object.h"
#include "engine/component.h"
#include "engine/draw/sprite.h"
#include "obstacles/obstacle_fixture.h"
#include "platform/log.h"

namespace frelbix {
namespace {

class PogoTest : public ObstacleTest {
protected:
    // The stick at (3, 0), three steps below it, and the flag.
    void StartWithPath(std::string_view first, std::string_view second, std::string_view third) {
        StartWithHammer(fmt::format(R"(
            board
            . . . pogo
            .
            . . . {}+path1
            .
            . . . {}+path2
            .
            . . . {}+path3
            . . . flag)",
                                    first, second, third));
    }

    static void ClearSand(DataPos cell) { TileAt(cell)->SetSandTile(ColorType::Red, true); }
    static std::string FloorAt(DataPos cell) { return GetOn<Sprite>(*TileAt(cell)->IdleObj)->picture.Name(); }
};

TEST_F(PogoTest, EachStepShowsThePieceThatJoinsItsNeighbours) {
    StartWithPath("G+sand", "Y", "O");
    EXPECT_EQ(Game().pogoTileCount, 3);
    EXPECT_EQ(FloorAt({3, 0}), "tile/pogo_start_3");
    EXPECT_EQ(FloorAt({3, 6}), "tile/pogo_path_02");
    EXPECT_EQ(Game().PogoEndTile->pogoBeforIDX, 6);
    // The first step shows its own piece once the sand over it is gone.
    ClearSand({3, 2});
    EXPECT_EQ(FloorAt({3, 2}), "tile/pogo_path_03");
}

TEST_F(PogoTest, StopsBeforeAnythingThatItCannotLandOn) {
    for (const char* blocked : {"O+sand", "O+rope", "O+bubble", "brick", "Obox", "O+wood0"}) {
        SCOPED_TRACE(blocked);
        StartWithPath("G", "Y", blocked);
        // Both free steps were taken during the start, from half-row 0 to half-row 4.
        EXPECT_EQ(Game().pogoMoveCount, 2);
        EXPECT_EQ(BlockAt({3, 4}), Game().pogoObject);
        EXPECT_FALSE(BlockAt({3, 0}));
    }
}

TEST_F(PogoTest, SurvivesTheSpecialBlockThatItLandsOn) {
    for (const char* special : {"Y|", "Y!", "Y<", "Y*", "@"}) {
        SCOPED_TRACE(special);
        // The brick makes the stick end its move on the special block's cell.
        StartWithPath("G", special, "brick5");
        EXPECT_EQ(BlockAt({3, 4}), Game().pogoObject);
        EXPECT_EQ(CountOut(BlockPool(), "PogoStart"), 1);
    }
}

TEST_F(PogoTest, HopsInTimeToTheFlagAndWinsTheLevel) {
    StartWithPath("G+sand", "Y", "O");
    ClearSand({3, 2});
    SwingHammer();
    Until(EventType::CheckMatch_End);
    const int before = Score();

    // Three hops and a rest, then the jump onto the flag.
    Wait(0.483 + 0.4 + 0.4 + 0.2 + 0.683 - 0.05);
    // The parts add up to 2.166 s, so this is read at 2.116 s and the next score at 2.216 s, on
    // either side of the landing that pays 1000.
    EXPECT_EQ(Score(), before);
    Wait(0.1);
    EXPECT_EQ(Score(), before + 1000);
    EXPECT_EQ(GameGlobalData.quest_ballpool_remove, 1);
    Until(EventType::GameSuccessEnd);
    EXPECT_EQ(GoalShown(), 0);
}

TEST_F(PogoTest, ThePathLightsUpForAnIdlePlayer) {
    StartWithPath("G+sand", "Y", "O");
    Wait(2.5);
    // Without this restart the 2.5 s before it would count, and the path would light up within the
    // next 4.9 s.
    Game().resetPogoFX();
    Wait(4.9);
    EXPECT_EQ(CountOut(BlockPool(), "FX_BallPoolRoad"), 0);
    Wait(0.4);
    EXPECT_EQ(CountOut(BlockPool(), "FX_BallPoolRoad"), 4);
    Wait(1);
    EXPECT_EQ(CountOut(BlockPool(), "FX_BallPoolRoad"), 0);
}

TEST_F(PogoTest, ALevelWithPiecesMissingIsReportedOnceAndPlaysOn) {
    // The columns lack, in turn, the steps, the stick, the flag, and any end at all.
    for (const char* column : {"pogo\n. . . flag", "G+start\n. . . Y+path1\n. . . . flag",
                               "pogo\n. . . Y+path1\n. . . . G+end", "pogo\n. . . Y+path1"}) {
        SCOPED_TRACE(column);
        // Taken before the level loads, so that an error logged while loading is counted. The
        // strike and the 6 s then give it the chance to be repeated.
        const std::size_t errors = Log::ErrorCount();
        StartWithHammer(fmt::format("mode pogo\nboard\n. . . {}", column));
        Strike();
        Wait(6);
        EXPECT_EQ(CurrentPhase(), EventType::ReadyInput);
        EXPECT_EQ(Log::ErrorCount(), errors + 1);
        ExpectError("[Pogo]");
    }
}

}  // namespace
}  // namespace frelbix
