/*
 * Pins the text forms in which cells, queued drops, drop rates and goals are stored. Most checks
 * compare with literal text as well as converting back, because a change made alike to writer and
 * reader would pass a mere round trip while existing levels became unreadable. The rest show which
 * irregular texts are accepted and which throw ParseError.
 */
#include <gmock/gmock.h>

#include "board/data_parsing_manager.h"

namespace frelbix {
namespace {

using Codec = DataParsingManager;

constexpr char kRedBlock[] = "//8BAP//AgAFAAABAQEAAP//";

TEST(CellRecords, KeepTheirStoredLayout) {
    const BlockDataObject red = BlockDataObject::Plain({2, 5}, ColorType::Red);
    const BlockDataObject bomb{BlockType::Blank,
                               ColorType::None,
                               ObstacleType::Bomb,
                               ObstacleLayerType::None,
                               3,
                               8,
                               true,
                               false,
                               false,
                               false,
                               3};
    // Records in a list are joined by "_".
    const std::string blocks = std::string(kRedBlock) + "_/v///wEAAwAIAAEAAAADAP//";
    EXPECT_EQ(Codec::ConvertBlockDataObjectListToText({red, bomb}), blocks);
    EXPECT_EQ(Codec::ConvertTextToBlockDataObjectList(blocks), std::vector({red, bomb}));

    const std::vector tiles{TileDataObject::Plain({2, 5}), {TileType::Tile_Normal, TopLayerType::Warp_Start, 4, 14, 1}};
    EXPECT_EQ(Codec::ConvertTileDataObjectListToText(tiles), "ZQDIAAIABQAAAAA=_ZQDKAAQADgABAAA=");
    EXPECT_EQ(Codec::ConvertTextToTileDataObjectList("ZQDIAAIABQAAAAA=_ZQDKAAQADgABAAA="), tiles);

    // A single record may be followed by more text, which is ignored.
    EXPECT_EQ(BlockDataObject::DeSerialize(std::string(kRedBlock) + "AAAA"), red);
}

TEST(CellRecords, RefuseMalformedText) {
    // In turn: no text, a record cut short, one character too few, "=" in the middle, a character
    // outside the alphabet, and a separator with no record after it.
    for (const char* text : {"", "//8BAP//AgAF", "//8BAP//AgAFAAABAQEAAP/", "//8BAP//AgAF=AABAQEAAP//",
                             "//8BAP//AgAFAAABAQEAAP/!", "//8BAP//AgAFAAABAQEAAP//_"}) {
        EXPECT_THROW(Codec::ConvertTextToBlockDataObjectList(text), ParseError) << text;
    }
}

TEST(LevelCodec, QueuedDropsKeepTheirEmptySlots) {
    // A row has nine slots parted by eight "_", and "&" parts the rows. The second row has four
    // "_" before its block, which puts it in slot 4.
    const std::string text = std::string(kRedBlock) + "________&____" + kRedBlock + "____";
    const ExtraBlockRows rows = Codec::ConvertTextToExtraBlockDataObjectList(text);
    ASSERT_THAT(rows, testing::ElementsAre(testing::SizeIs(9), testing::SizeIs(9)));
    EXPECT_TRUE(rows[0][0] && rows[1][4] && !rows[1][0]);
    EXPECT_EQ(Codec::ConvertBlockDataObjectListToText(rows), text);
}

TEST(LevelCodec, AnEmptyDropListShiftsTheLaterColumns) {
    const DropObjectItem red{{BlockType::Normal, ColorType::Red}, 100};
    const DropObjectItem old{{BlockType(74), ColorType::Green}, 30};
    const std::string text = Codec::ConvertDropRateToText({{red, red}, {}, {old}});
    // The empty second column leaves nothing between the two "&".
    EXPECT_EQ(text, "-1^1^-1:100_-1^1^-1:100&&74^4^-1:30");

    const auto columns = Codec::ParseDropBlockString(text);
    ASSERT_EQ(columns.size(), 9u);
    EXPECT_EQ(columns[0].size(), 2u);
    // Reading skips the empty column, so the third list lands at index 1, and the result is filled
    // up to nine columns. Type 74 is written as it stands but read as Normal.
    EXPECT_THAT(columns[1], testing::ElementsAre(DropRateObject{{BlockType::Normal, ColorType::Green}, 30}));
}

TEST(LevelCodec, GoalsSkipEmptyItemsButNotBrokenOnes) {
    // The doubled "_" encloses an empty item; it is dropped, and writing the goals back gives a
    // single "_".
    const auto goals = Codec::ConvertCollectObjectString("-1^1^-1:20__-2^-1^7:5");
    EXPECT_EQ(Codec::ConvertCollectListToText(goals), "-1^1^-1:20_-2^-1^7:5");
    // In turn: a field missing, no count, nothing but the separator, a letter for a number, and a
    // count above 32767, the 16-bit signed maximum.
    for (const char* text : {"-1^1:20", "-1^1^-1", ":", "-1^x^-1:2", "-1^1^-1:40000"}) {
        EXPECT_THROW(Codec::ConvertCollectObjectString(text), ParseError) << text;
    }
}

}  // namespace
}  // namespace frelbix
