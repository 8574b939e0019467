/*
 * Packs small hand-drawn levels through a folder on disk and compares the list of faults that
 * CheckLevels returns; an empty list means that the levels pass. Pack builds the document and
 * IsOnlyFault demands one fault and no other, so a drawing in a table of faults must be in order
 * in every other respect. Cells are written as x,y. An even half-row holds columns 0, 2, 4, 6 and
 * 8 and an odd one columns 1, 3, 5 and 7, so 1,3 lies in column 3 and 1,4 in column 2.
 */
#include "levels/level_check.h"

#include <gmock/gmock.h>

#include <fstream>

#include "board/data_parsing_manager.h"
#include "drive/temporary_folder.h"
#include "levels/level_pack.h"
#include "services/records/record_json.h"

namespace frelbix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Swapping 1,3 with 1,4 lines up the reds of column 2. Swapping 0,3 with 0,4 lines up the blues of column 0.
constexpr char kBoard[] = R"(
    board
    B   R   Y
      Y   G
    B   R   O
      B   R
    G   Y   G
)";
constexpr char kRedSwap[] = "bix Text swap 1,3 1,4\n";
constexpr char kBlueSwap[] = "bix Text swap 0,3 0,4\n";

// The level is the second of its folder.
Json Pack(const std::string& drawing, const std::string& tutorial = "") {
    // Each stream is a temporary that closes at the end of its statement, so the text is on disk
    // before PackLevels reads the folder.
    const TemporaryFolder folder;
    std::ofstream(folder.Path() / "01.level") << "goals R:5\n?";
    std::ofstream(folder.Path() / "02.level") << "goals R:5\n" << drawing;
    std::ofstream(folder.Path() / "02.tutorial") << tutorial;
    return PackLevels(folder.Path());
}

// Matches a list of exactly one entry, so a second fault, or one laid to level 1, fails the test
// too.
auto IsOnlyFault(const std::string& reason) {
    return ElementsAre(testing::AllOf(StartsWith("level 2: "), HasSubstr(reason)));
}

TEST(LevelCheck, AcceptsGoalsThatAreSuppliedInAnyWayAndWarpsThatLeadOn) {
    // The queue and the drops count as supply: bricks wait in the queue beside the one that is
    // drawn, and a cushion in the drops covers a goal of 99. In the last drawing column 0 runs
    // down into in1 at 0,2, and out1 at 1,0 leads on down column 2, so nothing comes back to the
    // entrance.
    for (const char* drawing : {
             "goals jack:50 bubble:50 ?|:9 \n jack fish<",
             "goals brick:3 cushion:99 \n queue 0: brick:2 \n drops 0: R cushion \n brick2",
             "goals ball:7 bear rope \n Rball2 Rball1 bear+slime2 ?+rope2",
             "?+drop out1 \n . \n in1 ?",
         }) {
        EXPECT_THAT(CheckLevels(Pack(drawing)), IsEmpty()) << drawing;
    }
}

TEST(LevelCheck, NamesTheLevelAndTheReason) {
    const std::string pogo = "raw collect_data \"\" \n";
    // In the drawing with the broken path the route is 0,0, then 0,1, then the flag at 2,0. The
    // last two lie in columns 1 and 4 and do not touch. A bear alone supplies 0 of its goal, while
    // bear+slime2 among the accepted drawings does supply it.
    const std::pair<std::string, const char*> cases[] = {
        {"drops 8: R:0 \n ?", "column 8 has nothing to drop"},
        {"raw tile_data \"!\" \n ?", "cannot be read"},
        {"raw fence_data \"3_4_1_1\" \n ?", "fence at 3,4 is off the board"},
        {"stars 0 10 20 \n ?", "stars must"},
        {"stars 10 30 20 \n ?", "stars must"},
        {"moves 5 \n stars 9000 9000 9000 \n ?", "out of reach"},
        {"goals O Y G B \n ?", "room for 4 goals, not 5"},
        {"mode tile \n goals O Y G \n sand", "room for 3 goals, not 4"},
        {"mode tile \n ?", "needs sand"},
        {"mode score \n stars 1 2 3 \n ?", "room for 0 goals"},
        {"mode collect \n raw collect_data \"\" \n ?", "needs a goal"},
        {"goals R|:2 \n ?", "goal 2 is of a kind that is never counted"},
        {"goals box \n Rbox", "never counted"},
        {"goals B:0 \n ?", "asks for nothing"},
        {"goals P:2 \n P", "asks for 2, but the level has 1"},
        {"goals cushion \n drops 4: cushion \n ?", "the level has 0"},
        {"goals bear \n bear", "the level has 0"},
        {"Rball1 Rball3", "no ball 2"},
        {"Rball1 Bball1", "ball 1 is there 2 times"},
        {pogo + "pogo path3 \n path1 flag", "no path step 2"},
        {pogo + "pogo . flag \n path1", "breaks between 0,1 and 2,0"},
        {pogo + "pogo \n path1", "needs one flag"},
        {pogo + "pogo \n flag", "needs a path"},
        {"in1 out1 out2", "warp 2 needs one entrance and one exit"},
        {"out1+drop \n . \n ? \n in1", "warp 1 is part of a loop"},
    };
    for (const auto& [drawing, reason] : cases) EXPECT_THAT(CheckLevels(Pack(drawing)), IsOnlyFault(reason)) << drawing;

    // From out1 a block falls into in2, leaves at out2 and falls into in1, which leads back to
    // out1. Both warps are reported, so IsOnlyFault would not fit here.
    EXPECT_THAT(CheckLevels(Pack("out1 out2 \n . \n in2 in1")), ElementsAre(HasSubstr("loop"), HasSubstr("loop")));
}

// That many half-rows of the board, every cell a random block.
std::string FullBoard(int halfRows) {
    // Half-rows take turns at 5 and 4 cells, beginning with 5: 13 of them hold 7 * 5 + 6 * 4 = 59
    // cells, and 17 hold 77.
    std::string board = "board\n";
    for (int y = 0; y < halfRows; ++y) board += y % 2 ? "? ? ? ?\n" : "? ? ? ? ?\n";
    return board;
}

TEST(LevelCheck, RefusesARefillThatMayNeverLetTheBoardRest) {
    // Only the second cell of half-rows 1, 3 and 5 exists. That makes three cells in column 3, one
    // below the other, just enough for a line.
    const std::string column = "board \n . \n . ? \n . \n . ? \n . \n . ? \n";
    // In the last case the weights add up to 142 and the specials have 42 of them, which is 29.6%
    // and is reported as 29%.
    const std::pair<std::string, const char*> refused[] = {
        {"drops 3: R \n" + column, "column 3 drops only red into 3 cells in a line"},
        {"drops 3: R|:3 R! \n" + column, "column 3 drops only red"},
        {"drops R O Y \n" + FullBoard(13), "every column refills its 59 cells of 3 colours"},
        {"drops R:20 O:20 Y:20 G:20 B:20 ?|:42 \n" + FullBoard(17),
         "0, 1, 2, 3, 4, 5, 6, 7, 8 drop 29% special blocks"},
    };
    for (const auto& [drawing, reason] : refused) {
        EXPECT_THAT(CheckLevels(Pack(drawing)), IsOnlyFault(reason)) << drawing;
    }
    // Something that does not match breaks the line; two cells make none; five colours rest.
    const std::string rest[] = {"drops 3: R cushion \n" + column, "drops 3: R \n board \n . \n . ? \n . \n . ?",
                                "drops R O Y G B \n" + FullBoard(17)};
    for (const std::string& drawing : rest) {
        EXPECT_THAT(CheckLevels(Pack(drawing)), IsEmpty()) << drawing;
    }
}

TEST(LevelCheck, RefusesCellsThatNoDrawingCanHold) {
    Json document = Pack("?");
    // Index 1 is the row of level 2. Its only tile is moved to 4,1, past the end of a half-row of
    // four, and this also takes the tile from under the block at 0,0. Hence two faults from one
    // change.
    Json& row = document[0]["result"]["gameRankList"][1];
    row["tile_data"] = DataParsingManager::ConvertTileDataObjectListToText({TileDataObject::Plain({4, 1})});
    EXPECT_THAT(CheckLevels(document),
                ElementsAre("level 2: the tile at 4,1 is off the board", "level 2: the block at 0,0 is off the board"));
}

TEST(LevelCheck, ATutorialSwapMustMatchOnEverySeed) {
    const std::string board = kBoard, both = std::string(kRedSwap) + kBlueSwap;
    // The red swap clears three cells of column 2, and the queue fills them with three known
    // blocks that do not match. The board is therefore certain when the blue swap is checked.
    EXPECT_THAT(CheckLevels(Pack(board + "queue 2: O P O", both)), IsEmpty());

    // The lone ? between two reds would match on a seed that makes it red, which is not enough.
    // With O P in the queue the third new block is random. With P P P the new blocks match again,
    // and what follows them is random.
    const std::tuple<std::string, std::string, const char*> cases[] = {
        {board, "bix Text light 3,0", "step 1: 3,0 is off the board"},
        {board, "bix Text swap 0,0 1,0", "not neighbours"},
        {board, "bix Text swap 2,0 2,2", "no match"},
        {"R \n . \n ? \n R \n G", kBlueSwap, "no match"},
        {board + "floor \n.\n.\n.\n.\n. steel1", kRedSwap, "fence"},
        {board + "layers \n.\n.\n.\n. rope", kRedSwap, "cannot move"},
        {board + "start-with-drop", kRedSwap, "by chance"},
        {board + "queue 2: O P", both, "step 2: the swap may fail: the board has changed by chance"},
        {board + "queue 2: P P P", both, "by chance"},
    };
    for (const auto& [drawing, tutorial, reason] : cases) {
        EXPECT_THAT(CheckLevels(Pack(drawing, tutorial)), IsOnlyFault(reason)) << drawing << tutorial;
    }
}

TEST(TutorialScript, AMistakeIsReportedWithItsFileAndLine) {
    for (const char* step : {"bob Text", "bix", "bix Text swap 1,1", "bix Text use spoon 1,1", "explain sand now"}) {
        EXPECT_THAT([&] { Pack("?", std::string("# A comment\n") + step); },
                    testing::ThrowsMessage<ParseError>(StartsWith("02.tutorial: line 2: ")))
            << step;
    }
}

}  // namespace
}  // namespace frelbix
