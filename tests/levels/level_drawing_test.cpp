/*
 * Parses level drawings into rows of the game's data and compares the rows field by field, then
 * draws rows back into text and parses that again. Most of the words are tried through one large
 * drawing, kEverything, whose settings, blocks and tiles are examined by separate tests. The coded
 * fields are read with DataParsingManager, so the tests compare records and seldom raw text. A
 * change to kEverything therefore has to be carried into the expected values and counts of several
 * tests.
 */
#include "levels/level_drawing.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "board/data_parsing_manager.h"

namespace frelbix {
namespace {

using Codec = DataParsingManager;
using Json = nlohmann::ordered_json;
using testing::ElementsAre;
using testing::HasSubstr;

// The three pictures lie over each other, and a word belongs to the cell at the same place in its
// half-row. At 2,1, for example, path1 from the board meets sand2 from the floor. A dot leaves a
// cell without a piece from that picture.
constexpr char kEverything[] = R"(
    level 7
    mode tile
    moves 12
    challenge-moves 9
    stars 10 20 30
    goals R:10 ?|:2 rope:3   # a comment
    drops R:3 B
    drops 0 8: G top2:2 bubble
    queue 1: R:2 brick3
    queue 2: @
    box-blocks ?:5 ?|
    box-layers slime2:20
    start-with-drop

    board
    .       R/      pogo    fish<2  .
        _       Bball2  path1   Vbox
    bunny   grass3  flag    top2    jack
    layers
    .       rope2
    floor
    .       Rtile+drop
        in1     wood03+steel1  sand2   out1
)";

std::vector<TileDataObject> TilesOf(const Json& row) {
    return Codec::ConvertTextToTileDataObjectList(row["tile_data"].get<std::string>());
}

template <class Record>
Record At(const std::vector<Record>& records, DataPos cell) {
    // A cell that is not found gives the index one past the end, where at() throws, so the test
    // fails instead of reading beyond the vector.
    return records.at(std::ranges::find(records, cell, &Record::Cell) - records.begin());
}

TEST(LevelDrawing, SettingsBecomeTheRowsFields) {
    const Json row = ParseLevelDrawing(kEverything);
    // An entry without a number weighs 1: ?| in box-blocks becomes 2:1. The fences of cell 1,1 are
    // ordered by side, not by kind: wood03 and steel1 give side 0 of wood, side 1 of steel and
    // side 3 of wood, with the sides written from 1.
    const Json expected = {
        {"gid", 7},
        {"game_mode", 2},
        {"moves", 12},
        {"moves_crystal", 9},
        {"star_point_2", 20},
        {"is_drop", true},
        {"collect_data", "-1^1^-1:10_2^0^-1:2_-2^-1^7:3"},
        {"random_data", "-1:5^2:1_0-0:0_3:20"},
        {"fence_data", "1_1_1_1&1_1_2_2&1_1_4_1"},
    };
    for (const auto& [field, value] : expected.items()) EXPECT_EQ(row[field], value) << field;

    // The text has one part for each column. Column 7 has no list of its own and takes the general
    // one, while the list for columns 0 and 8 replaces the general one there.
    const auto drops = Split(row["drop_rate"].get_ref<const std::string&>(), '&');
    EXPECT_EQ(drops.at(7), "-1^1^-1:3_-1^5^-1:1");
    EXPECT_EQ(drops.at(8), "-1^4^-1:1_-2^-1^13:2_-2^-1^12:1");

    // The first index is the place in the queue and the second is the column. R:2 takes two
    // places, so brick3 is third in column 1. Column 2 has one entry, so its second place is null.
    const auto queued = Codec::ConvertTextToExtraBlockDataObjectList(row["block_data_add"].get<std::string>());
    ASSERT_EQ(queued.size(), 3u);
    EXPECT_EQ(queued[0][2]->blockType, BlockType::Rainbow);
    EXPECT_FALSE(queued[1][2]);
    EXPECT_EQ(queued[2][1]->modeIndex, 2);
}

TEST(LevelDrawing, PicturesAddUpCellByCell) {
    const Json row = ParseLevelDrawing(kEverything);
    const auto blocks = Codec::ConvertTextToBlockDataObjectList(row["block_data"].get<std::string>());
    const auto tiles = TilesOf(row);

    // Of the 14 cells the two dots have no tile, which leaves 12. The underscore is a tile without
    // a block, which leaves 11 blocks.
    EXPECT_EQ(tiles.size(), 12u);
    EXPECT_EQ(blocks.size(), 11u);
    EXPECT_EQ(At(blocks, {1, 0}).blockType, BlockType::Stripe2);
    EXPECT_EQ(At(blocks, {1, 0}).obstacleLayerType, ObstacleLayerType::Tick_2);
    EXPECT_EQ(At(blocks, {0, 2}).obstacleLayerType, ObstacleLayerType::Jandi_1);
    EXPECT_EQ(At(blocks, {2, 1}), BlockDataObject::Plain({2, 1}, ColorType::Random));
    EXPECT_EQ(At(tiles, {1, 0}), (TileDataObject{TileType::Sand_Tile_RED_Lv1, TopLayerType::None, 1, 0, 0, true}));
    // The path step and the sand that were drawn in separate pictures share one tile type.
    EXPECT_EQ(At(tiles, {2, 1}), (TileDataObject{TileType::Pogo_Tile_Sand_level2, TopLayerType::None, 2, 1, 1}));
    EXPECT_EQ(At(tiles, {3, 1}), (TileDataObject{TileType::Tile_Normal, TopLayerType::Warp_End, 3, 1, 1}));
    EXPECT_EQ(At(tiles, {2, 2}).tileType, TileType::Pogo_Tile_End);
}

TEST(LevelDrawing, ABarePictureDropsAtTheTopOfEachColumn) {
    std::vector<DataPos> points;
    // Column 0 starts at 0,0 and column 1 at 0,1. Column 2 has its first cell only in half-row 2,
    // at 1,2.
    for (const TileDataObject& tile : TilesOf(ParseLevelDrawing("R\n G\nB Y\n O"))) {
        if (tile.isDropStartPoint) points.push_back(tile.Cell());
    }
    EXPECT_THAT(points, ElementsAre(DataPos{0, 0}, DataPos{0, 1}, DataPos{1, 2}));
}

TEST(LevelDrawing, ErrorsNameTheirLine) {
    // Line numbers count from 1 and include blank lines, as the case with moves many shows.
    const std::pair<const char*, const char*> kCases[] = {
        {"moves 3\nR Q", "line 2: cell (1, 0): unknown word \"Q\""},
        {"R\nR R R R R", "line 2: half-row 1 has only 4 cells"},
        {"R\nlayers\nG", "line 3: cell (0, 0): the cell has a piece already"},
        {"path1+sand3", "the path cannot run under"},
        {"R+wood6", "sides to fence"},
        {"R\n\nmoves many", "line 3: \"many\" is not a whole number"},
        {"drops 9: R", "the columns are 0 to 8"},
        {"drops brick2", "cannot have its number"},
        {"moves 3", "no board"},
    };
    for (const auto& [drawing, message] : kCases) {
        EXPECT_THAT([text = drawing] { ParseLevelDrawing(text); },
                    testing::ThrowsMessage<ParseError>(HasSubstr(message)));
    }
}

TEST(LevelDrawing, ARowThatCameFromWordsGoesBackIntoWords) {
    const Json row = ParseLevelDrawing(kEverything);
    const std::string drawing = DrawLevel(row);
    EXPECT_EQ(ParseLevelDrawing(drawing), row);
    // The raw form would also survive the round trip, so this makes sure that the words alone were
    // enough.
    EXPECT_THAT(drawing, testing::Not(HasSubstr("raw "))) << drawing;
}

TEST(LevelDrawing, AnyOtherRowSurvivesToo) {
    const Json kOddities[] = {
        {{"drop_rate", "74^1^-1:5&&-1^2^-1:5"}},
        {{"tile_data", "not # records"}},
        {{"fence_data", "1_0_9_1:1_0_1_1"}},
        {{"ranking", {{{"score", 5}}}}},
    };
    for (const Json& oddity : kOddities) {
        // Only the one field is replaced, so the rest of the row must come back unchanged beside
        // it.
        Json row = ParseLevelDrawing(kEverything);
        row.update(oddity);
        EXPECT_EQ(ParseLevelDrawing(DrawLevel(row)), row) << oddity;
    }
}

}  // namespace
}  // namespace frelbix
