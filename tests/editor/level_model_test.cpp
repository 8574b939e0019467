// The level editor's model without its screen: records, texts, editing and the calculator.
#include <gmock/gmock.h>

#include "board/data_parsing_manager.h"
#include "editor/level/board_editing.h"
#include "editor/level/level_texts.h"
#include "editor/level/random_weights.h"
#include "editor/level/score_calculator.h"

namespace frelbix {
namespace {

using namespace BoardEditing;
using testing::ElementsAre;
using testing::IsEmpty;

// Writes the level as its three kinds of record and reads them into an empty one, so whatever the
// records do not carry is missing from the result. Complaints fail the test, as the editor must be
// able to read all that it writes.
FRXLevel Reread(const FRXLevel& level) {
    FRXLevel read;
    Complaints complaints;
    BoardRecords::DrawTile(read, BoardRecords::TileData(level), complaints);
    BoardRecords::DrawBlock(read, BoardRecords::BlockData(level), complaints);
    BoardRecords::DrawExtraBlock(read, BoardRecords::ExtraBlockData(level), complaints);
    EXPECT_THAT(complaints, IsEmpty());
    return read;
}

TEST(LevelModelTest, ItemsAreStoredAsTheirRecords) {
    struct Case {
        int item;
        std::array<int, 5> kinds;  // block, colour, obstacle, mode, layer
        const char* flags;         // obstacle, swappable, shufflable, droppable
    };
    // Item 82, for example, is block -2, colour -4, obstacle 3, mode 0 and no layer (-1); its
    // flags say that it is an obstacle and can be neither swapped, shuffled nor dropped.
    constexpr Case kCases[] = {
        {23, {-1, 1, -1, 0, -1}, "0111"},  {77, {5, 7, -1, 0, -1}, "0111"},   {78, {6, -1, -1, 0, -1}, "0111"},
        {82, {-2, -4, 3, 0, -1}, "1000"},  {89, {-2, 2, 2, 1, -1}, "1001"},   {98, {-2, -1, 0, 3, -1}, "1000"},
        {101, {-2, -1, 4, 1, -1}, "1101"}, {102, {-2, -1, 9, 0, -1}, "1101"}, {105, {-2, 2, 10, 0, -1}, "1101"},
        {111, {-2, -1, 8, 0, -1}, "1000"}, {114, {-1, 0, -1, 0, 4}, "0111"},  {117, {-1, 0, -1, 0, 1}, "0111"},
        {118, {-1, 0, -1, 0, 7}, "0111"},  {10, {-2, -1, 5, 0, -1}, "0111"},  {11, {-2, -1, 6, 0, -1}, "0111"},
    };
    for (const auto& [item, kinds, flags] : kCases) {
        FRXLevel level;
        Place(level, 27, item);
        // The 1 and 3 are the position in the record for cell 27. Layer comes before them and mode
        // last, hence kinds[4] ahead of kinds[3].
        const BlockDataObject expected{BlockType(kinds[0]),
                                       ColorType(kinds[1]),
                                       ObstacleType(kinds[2]),
                                       ObstacleLayerType(kinds[4]),
                                       1,
                                       3,
                                       flags[0] == '1',
                                       flags[1] == '1',
                                       flags[2] == '1',
                                       flags[3] == '1',
                                       kinds[3]};
        EXPECT_EQ(BoardRecords::BlockData(level), BlockDataObject::Serialize(expected)) << item;
    }
}

TEST(LevelModelTest, EveryItemIsReadBackOnTheBoardAndInAQueue) {
    for (int item = 0; item < Item::kCount; ++item) {
        FRXLevel level;
        ExtraLinePlus(level);
        ExtraLinePlus(level);
        // One cell on the board and one in the queue, whose entries are numbered on from
        // kEditorCellCount. Entry 12 is in the second queued line, so both lines added above are
        // needed.
        for (const int cell : {76, kEditorCellCount + 12}) {
            // The plain tile comes first, so that the item has something to lie on.
            Place(level, cell, Item::kPlainTile);
            Place(level, cell, item);
        }
        const FRXLevel read = Reread(level);
        const MapBoard& cell = read.mapBoard[76];
        // The items in this range share one kind of record and are read back as kJack.
        const int expected = Item::Range{Item::kJack, Item::kBall}.Has(item) ? Item::kJack : item;
        // The item's kind decides which of the four fields holds it, so it is enough that one of
        // them does. The extra parentheses keep the commas in the braces from splitting the
        // macro's arguments.
        EXPECT_THAT((std::array{cell.tileType, cell.blockType, cell.obstacleType, cell.topLayerType}),
                    testing::Contains(expected));
        // The queue takes blocks only; other items leave its entry empty.
        EXPECT_EQ(read.extraLine.at(12).blockType, Item::kBlocks.Has(item) ? expected : Item::kNone);
        EXPECT_EQ(read.poketBall.cells, level.poketBall.cells);
        EXPECT_EQ(read.pathFind.cells, level.pathFind.cells);
        EXPECT_EQ(read.warpHole.cells, level.warpHole.cells);
    }
}

TEST(LevelModelTest, AForeignPieceLastsUntilItIsPaintedOverAndBadRecordsAreSkipped) {
    BlockDataObject bomb{BlockType::Blank, ColorType::Red, ObstacleType::Bomb, ObstacleLayerType::Bubble};
    TileDataObject deepSand = TileDataObject::Plain({0, 0});
    deepSand.tileType = TileType::Sand_Tile_Lv4;
    const std::string offBoard = TileDataObject::Serialize(TileDataObject::Plain({4, 15}));

    FRXLevel level;
    Complaints complaints;
    // Of the three records, the junk and the one off the board are skipped with a complaint each,
    // and only the sand is written back.
    BoardRecords::DrawTile(level, "junk_" + offBoard + "_" + TileDataObject::Serialize(deepSand), complaints);
    BoardRecords::DrawBlock(level, BlockDataObject::Serialize(bomb), complaints);
    EXPECT_EQ(complaints.size(), 2);
    EXPECT_EQ(BoardRecords::TileData(level), TileDataObject::Serialize(deepSand));
    EXPECT_EQ(BoardRecords::BlockAt(level, 0), bomb);

    // A rope changes the layer alone, so the bomb under it must keep its other fields. Only the
    // wild block after it replaces the piece.
    Place(level, 0, Item::kRope);
    bomb.obstacleLayerType = ObstacleLayerType::Tick_1;
    EXPECT_EQ(BoardRecords::BlockAt(level, 0), bomb);
    Place(level, 0, Item::kWild);
    EXPECT_EQ(BoardRecords::BlockAt(level, 0)->obstacleType, ObstacleType::None);
}

// The game reads a queued block's column from its slot, and so must the editor, whatever position the record names.
TEST(LevelModelTest, QueuedBlocksArePlacedByTheirSlot) {
    const auto record = [](ColorType color, DataPos at) {
        return BlockDataObject::Serialize(BlockDataObject::Plain(at, color));
    };
    // Red and Blue take slots 0 and 1 of the first line. Green opens the second line, so it is
    // entry 9 although its record names (7, 5). Nine separators later Pink would be in slot 9, one
    // past the last column, and is skipped.
    const std::string stored = record(ColorType::Red, {0, 0}) + "_" + record(ColorType::Blue, {0, 0}) + "&" +
                               record(ColorType::Green, {7, 5}) + "_________" + record(ColorType::Pink, {1, 1});
    FRXLevel level;
    Complaints complaints;
    BoardRecords::DrawExtraBlock(level, stored, complaints);
    EXPECT_THAT(complaints, ElementsAre("Skipped a queued block past the last column at (1, 1)"));
    ASSERT_EQ(level.extraLine.size(), 2 * kVisualColumns);
    const std::pair<int, ColorType> placed[] = {{0, ColorType::Red}, {1, ColorType::Blue}, {9, ColorType::Green}};
    for (const auto& [entry, color] : placed) EXPECT_EQ(BoardRecords::QueuedBlockAt(level, entry)->colorType, color);
    // Each line is written with all nine slots, that is with eight separators, and the records
    // keep the positions they came with.
    EXPECT_EQ(BoardRecords::ExtraBlockData(level), record(ColorType::Red, {0, 0}) + "_" +
                                                       record(ColorType::Blue, {0, 0}) + "_______&" +
                                                       record(ColorType::Green, {7, 5}) + "________")
        << "the records as they were read";
}

// Unlike a record's, the colour of a drop or a goal may be any number at all.
TEST(LevelModelTest, AColourFarOutOfRangeIsForeign) {
    // The largest int is the hardest case: adding to it before checking its range would overflow.
    EXPECT_EQ(Item::OfDrop({BlockType::Fly, ColorType(std::numeric_limits<int>::max())}), Item::kForeign);
}

TEST(LevelModelTest, NumbersNeverShiftAndGapsAreAnnounced) {
    FRXLevel level;
    for (const int cell : {5, 6, 7}) Place(level, cell, Item::kBall);
    // Painting another ball over cell 5 keeps its number. Removing the one in cell 6 leaves number
    // 2 free, and the next ball, in cell 9, takes that instead of becoming number 4.
    Place(level, 5, Item::kBall + 3);
    DestroyItem(level, 6);
    EXPECT_EQ(PocketBallGaps(level.poketBall), "2");
    Place(level, 9, Item::kBall);
    EXPECT_THAT(level.poketBall.cells, ElementsAre(5, 9, 7));

    // Empty numbers at the end are no gaps: they are cut from the list by the check itself, which
    // changes its argument.
    Numbering trailing{{5, 7, -1, -1}};
    EXPECT_EQ(PocketBallGaps(trailing), "");
    EXPECT_THAT(trailing.cells, ElementsAre(5, 7));

    // Cells come in pairs, D first and U second. The notice names the end that stands without its
    // partner: with 12, 30, 15 the first pair is complete and the second has only its D. A pair
    // with both ends missing is no gap.
    const std::pair<Numbering, const char*> warps[] = {
        {{{12, 30, 15}}, "2D"}, {{{-1, 30}}, "1U"}, {{{12, -1, -1, 40}}, "1D, 2U"}, {{{-1, -1, 15, 40}}, ""}};
    // Takes copies, as the check may shorten the numbering and the table is const.
    for (auto [numbering, notice] : warps) EXPECT_EQ(WarpHoleGaps(numbering), notice);
}

TEST(LevelModelTest, TakingAStepOutCutsThePathAndAWarpCannotShareItsCell) {
    FRXLevel path;
    for (const int cell : {0, 1, 2, 3}) Place(path, cell, Item::kPath);
    // Cell 2 gets a block and cell 3 a drop point, to show what each leaves behind when the path
    // is cut before them.
    Place(path, 2, Item::kWild);
    DropPointAdd(path, 3);
    const auto tiles = [](const FRXLevel& level) {
        return std::array{level.mapBoard[1].tileType, level.mapBoard[2].tileType, level.mapBoard[3].tileType};
    };

    FRXLevel level = path;
    // Each removal starts from a fresh copy of the path. Taking off the tile layer leaves plain
    // tiles on the step and on all that followed it.
    MatchLayerRemove(level, 1, Layer::Tile);
    EXPECT_THAT(tiles(level), ElementsAre(0, 0, 0));
    level = path;
    DestroyItem(level, 1);
    // Destroying the step removes its tile. Of the later steps, cell 2 keeps a plain tile because
    // it carries a block, while the bare cell 3 loses its tile and drop point.
    EXPECT_THAT(tiles(level), ElementsAre(-1, 0, -1));
    EXPECT_THAT(level.pathFind.cells, ElementsAre(0));
    EXPECT_FALSE(level.IsDropPoint(3));

    // Cell 0 is still on the path and refuses the warp. Cell 2 was cut from it and takes one,
    // after which it refuses the path in turn.
    EXPECT_FALSE(Place(level, 0, Item::kWarp));
    EXPECT_TRUE(Place(level, 2, Item::kWarp));
    EXPECT_FALSE(Place(level, 2, Item::kPath));
}

TEST(LevelModelTest, AnEmptyDropLineKeepsItsPlace) {
    FRXLevel level;
    level.line[0].blocks = {{105, Item::DropObjectTranslation(105), 60}, {101, Item::DropObjectTranslation(101), 40}};
    level.line[2].blocks = {{Item::kHoney, Item::DropObjectTranslation(Item::kHoney), 100}};
    const std::string text = LevelTexts::ConvertDropRateToText(level);
    // The empty second line is written as an entry of weight 0. Without it, the third line's honey
    // would be read back one line too early. Reading drops the entry again, so the line is empty
    // as before.
    EXPECT_EQ(text, "-2^2^10:60_-2^-1^4:40&-1^1^-1:0&-2^-1^8:100&");

    FRXLevel read;
    Complaints complaints;
    LevelTexts::ParseDropBlockString(read, text, complaints);
    EXPECT_THAT(read.line[1].blocks, IsEmpty());
    EXPECT_EQ(read.line[2].blocks.at(0).item, Item::kHoney);
}

TEST(LevelModelTest, ChangedRandomWeightsAreWrittenInFullAndOthersAsTheyWereRead) {
    Complaints complaints;
    // As long as no weight changes, the text goes out exactly as it came, with its gaps and its
    // own order.
    RandomWeights random = RandomWeights::ParseRandomDataString("-1:60^3:5_0-1:20_8:9", complaints);
    EXPECT_EQ(random.ConvertRandomDataToText(), "-1:60^3:5_0-1:20_8:9");
    // One change, the last weight from 0 to 7, has the text written anew with every weight, those
    // of 0 included; it shows up as 6:7.
    random.weights.back() = 7;
    EXPECT_EQ(random.ConvertRandomDataToText(),
              "-1:60^0:0^1:0^2:0^5:0^6:0^3:5_0-0:0^0-1:20^0-2:0^0-3:0^0-4:0^4-0:0^4-1:0^9-0:0_"
              "1:0^7:0^2:0^3:0^4:0^5:0^6:7^8:9");
    random.isApply = false;
    EXPECT_EQ(random.ConvertRandomDataToText(), "");
    EXPECT_FALSE(random.IsUnreadable());

    // No number at all, one bad weight among good ones, and a number too large for an int. Each
    // makes the whole text unreadable, and it is then handed back unchanged so that a save does
    // not lose it.
    for (const std::string_view unreadable : {"junk", "-1:60^x_0-1:20", "-1:99999999999"}) {
        const RandomWeights read = RandomWeights::ParseRandomDataString(unreadable, complaints);
        EXPECT_TRUE(read.IsUnreadable()) << unreadable;
        EXPECT_EQ(read.ConvertRandomDataToText(), unreadable);
    }
}

TEST(LevelModelTest, TheCalculatorWeighsMovesGoalsAndBoards) {
    FRXLevel level;
    level.leftMove = 20;
    const ScoreCalculator easy{.numOfBlock = 4};
    // A level with moves but no goals or pieces, as the base for the figures at the end.
    EXPECT_THAT(easy.ScoreGoalCalculator(level), ElementsAre(0, 10070, 30190));
    EXPECT_THAT((ScoreCalculator{0, 2, 7, true, true, {5, 5, 5}}.ScoreGoalCalculator(level)),
                ElementsAre(5, 5345, 7125));

    // Goals 360, the sub-level's pogo stick 1000, sand 100; one boomerang beyond the goal's three, 120.
    for (const int cell : {0, 1, 2, 3}) Place(level, cell, Item::kBoomerang + cell);
    Place(level, 0, Item::kSand);
    level.goalObject = {{Item::kBoomerang, {}, 3}};
    level.mode = 2;
    level.subLevel.emplace_back().mode = 3;
    // Against the empty level the third score rises by 31770 - 30190 = 1580, which is 360 + 1000 +
    // 100 + 120. The first two rise by less, 1320 and 1400.
    EXPECT_THAT(easy.ScoreGoalCalculator(level), ElementsAre(1320, 11470, 31770));
}

}  // namespace
}  // namespace frelbix
