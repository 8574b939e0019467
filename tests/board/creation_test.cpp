/*
 * Builds small boards and checks what creating, moving, converting and removing blocks does to the
 * cell registry, the block's own attributes, the score and the quest counters. LoadLevel is enough
 * where the fresh board is inspected; Build also waits until blocks can be hit, for tests that go
 * on to change them. In the column levels the cells lie at y = 0, 2, 4 and so on. Blocks come from
 * a pool, so some checks guard against traces of an object's earlier use.
 */
#include "board_fixture.h"
#include "core/pools.h"
#include "engine/node.h"
#include "level/game_manager.h"

namespace frelbix {
namespace {

TEST_F(BoardTest, FlagsFollowFromKindAndLayer) {
    // A layer narrows what the bare block allows: "R" has all four flags, "R+rope2" keeps removal
    // alone, and "R+slime" loses that too.
    const std::pair<const char*, const char*> kCases[] = {
        {"R", "RSDH"},      {"Rbox", "RSDH"},    {"R+bubble", "RSDH"}, {"R|", "RSD-"},      {"@", "RSD-"},
        {"Rbomb", "RSD-"},  {"top", "-SD-"},     {"cushion", "-SD-"},  {"brick", "----"},   {"jack", "----"},
        {"Rball2", "----"}, {"R+rope2", "R---"}, {"R+slime", "----"},  {"R+grass", "----"}, {"fish<", "----"},
    };
    for (const auto& [entry, flags] : kCases) {
        LoadLevel(entry);
        EXPECT_EQ(FlagsAt({0, 0}), flags) << entry;
    }
}

TEST_F(BoardTest, BadRecordsAreLeftOutAndTheDepthIsThatOfTheDeepestTile) {
    TileDataObject offBoard = TileDataObject::Plain({-1, 3});
    offBoard.isDropStartPoint = true;
    // The colour 9 is in no use, and the cell has a tile, so the colour alone must get this record
    // refused.
    BlockDataObject unknown = BlockDataObject::Plain({1, 2}, ColorType(9));
    const std::vector tiles{TileDataObject::Plain({1, 4}), TileDataObject::Plain({1, 2}), offBoard};
    // Of four records one block remains: the second is unknown, the third wants a cell that the
    // first has taken, and the fourth has no tile beneath it.
    const std::vector blocks{BlockDataObject::Plain({1, 4}, ColorType::Red), unknown,
                             BlockDataObject::Plain({1, 4}, ColorType::Blue),
                             BlockDataObject::Plain({7, 4}, ColorType::Blue)};
    LoadLevel(fmt::format("raw tile_data \"{}\"\nraw block_data \"{}\"",
                          DataParsingManager::ConvertTileDataObjectListToText(tiles),
                          DataParsingManager::ConvertBlockDataObjectListToText(blocks)));

    ExpectError("no such block at (1, 2)");
    // The depth comes from the tile at (1, 4), though it is listed before the one at (1, 2).
    EXPECT_EQ(Board().maxPositionY, 4);
    EXPECT_EQ(BlockAt({1, 4})->Color(), ColorType::Red);
    EXPECT_EQ(BlockPool().Spawned().size(), 1u);
    EXPECT_FALSE(TileAt({-1, 3}) || BlockAt({7, 4}));
    EXPECT_EQ(Board().makeGameBlockPositionList.size(), 6u);
}

TEST_F(BoardTest, FieldsThatAKindHasNoUseForAreIgnored) {
    Build(ColumnLevel("_ _ _"));
    // The invalid colour -4 must become None, as an obstacle of this kind has no colour.
    const Ref<HexaObject> jack = Board().SpawnBlocks({0, 0}, {BlockType::Blank, ColorType(-4), ObstacleType::Pierrot});
    ASSERT_TRUE(jack);
    EXPECT_EQ(jack->Color(), ColorType::None);

    const Ref<HexaObject> plain = Board().SpawnBlocks({0, 2}, {BlockType::Normal, ColorType::Red, ObstacleType::Lego});
    EXPECT_EQ(plain->Obstacle(), ObstacleType::None) << "a hit would look for a brick that is not there";

    const Ref<HexaObject> ball =
        Board().SpawnBlocks({0, 4}, {BlockType::Rainbow, ColorType::Red, ObstacleType::PocketBall});
    EXPECT_FALSE(ball->Attr().isSpecialBlock) << "the ending would try to fire it for ever";
}

TEST_F(BoardTest, ABoardWithoutOuterCellsIsZoomed) {
    for (const auto& [drawing, scale] : {std::pair{".\n.\n. R R R\nR", 1.1f}, {".\n.\nR", 1.0f}, {".\nR", 1.0f}}) {
        LoadLevel(drawing);
        EXPECT_EQ(Board().Blocks->localScale.x, scale) << drawing;
    }
}

TEST_F(BoardTest, TheRegistrySwapsAndRevertsWithTheBlocksCells) {
    Build(ColumnLevel("R| _"));
    const Ref<HexaObject> rocket = BlockAt({0, 0});
    // Swapping works with an empty cell too. The registry and the block's own Cell must change
    // together, or later look-ups by either would disagree.
    Board().ConvertBlockData({0, 0}, {0, 2});
    EXPECT_TRUE(!BlockAt({0, 0}) && BlockAt({0, 2}) == rocket && rocket->Cell() == (DataPos{0, 2}));
    Board().RevertBlockData();
    EXPECT_EQ(rocket->Cell(), (DataPos{0, 0}));

    // A block that has gone must not take its successor off the cell.
    Board().DeleteBlockData(rocket);
    const Ref<HexaObject> successor = Board().SpawnBlocks({0, 0}, {.colorType = ColorType::Blue});
    Board().DeleteBlockData(rocket);
    EXPECT_EQ(BlockAt({0, 0}), successor);
}

TEST_F(BoardTest, AConvertedBlockKeepsColourAndLayerButNothingOfItsLastLife) {
    Build(ColumnLevel("R|+rope2"));
    // A reference and not a copy: after the conversion it shows the attributes of the reused
    // object, which is how leftovers become visible. The comparison of addresses makes sure of the
    // reuse.
    HexaObjectAttribute& old = BlockAt({0, 0})->Attr();
    old.isAround = old.isObstacle = old.isPoint = old.isChangePogo = true;
    old.modeIndex = 3;

    const Ref<HexaObject> turtle = ObjectUtils::ChangeBlock(BlockAt({0, 0}), BlockType::Star, true, true);
    ASSERT_EQ(&turtle->Attr(), &old) << "the pool was expected to reuse the object";
    EXPECT_FALSE(old.isAround || old.isObstacle || old.isPoint || old.isChangePogo || old.modeIndex != 0);
    // The rope came along with the colour, hence "R---" although the new block is a special one.
    EXPECT_EQ(std::tuple(turtle->Type(), turtle->Color(), FlagsAt({0, 0})),
              std::tuple(BlockType::Star, ColorType::Red, "R---"));
    EXPECT_TRUE(TileAt({0, 0})->SpecialEffectObj->IsActive());
}

TEST_F(BoardTest, ASpecialBlockIsPaidAtOnceAndShownWhenItsEffectHasBuiltIt) {
    // The seconds are how long the new block stays hidden; at 60 frames a second 0.3 is 18 frames
    // and 0.633 is 38, both within the 44 frames watched.
    const std::tuple<BlockType, int, double> kCases[] = {
        {BlockType::Fly, 120, 0.3},        {BlockType::Star, 200, 0.633}, {BlockType::Stripe3, 100, 0.5},
        {BlockType::Triangle, 150, 0.467}, {BlockType::Rainbow, 300, 0},
    };
    for (const auto& [type, points, hiddenSeconds] : kCases) {
        Build(ColumnLevel("R G"));
        int frame = 0, completedAt = 0, hiddenFrames = 0;
        // The callback notes the frame that is running when it is called, so `frame` is captured
        // by reference and must outlive the effect.
        Board().MakeSpecialBlock(ColorType::Red, type, {BlockAt({0, 2})}, {0, 0}, [&] { completedAt = frame; });
        EXPECT_EQ(BlockAt({0, 0})->Type(), type);
        // Read before any frame has run, which shows that the points do not wait for the effect.
        EXPECT_EQ(Score(), points);
        while (++frame < 45) {
            hiddenFrames += !BlockAt({0, 0})->IdleObj->IsActive();
            Frames();
        }
        EXPECT_NEAR(hiddenFrames, hiddenSeconds * 60, 1);
        // Completion comes after half a second whatever the type, even while the Star is still
        // hidden, from frame 30 to 38.
        EXPECT_EQ(completedAt, 30);
    }
}

TEST_F(BoardTest, ALayeredCellGetsNoSpecialBlockButStillCompletes) {
    Build(ColumnLevel("R+rope"));
    int completions = 0;
    Board().MakeSpecialBlock(ColorType::Red, BlockType::Fly, {}, {0, 0}, [&] { ++completions; });
    // Longer than the 0.5 s after which a successful creation completes. The callback must come
    // exactly once here too, or whoever waits for it could not go on.
    Wait(0.6);
    EXPECT_EQ(std::tuple(BlockAt({0, 0})->Type(), Score(), completions), std::tuple(BlockType::Normal, 0, 1));
}

TEST_F(BoardTest, ARandomBoxReportsOnlyWhatCanMatch) {
    // The flag tells whether the cell joins the changed cells: the Triangle does, while a block
    // under slime and a brick do not.
    const std::tuple<const char*, BlockType, bool> kCases[] = {
        {"box-blocks ?!\nbox-layers rope:100", BlockType::Triangle, true},
        {"box-blocks ?\nbox-layers slime:100", BlockType::Normal, false},
        {"box-obstacles brick2", BlockType::Blank, false},
    };
    for (const auto& [settings, type, isReported] : kCases) {
        Build(ColumnLevel("_ G", settings));
        Board().CreateRandomBlock({0, 0}, ColorType::Purple);
        EXPECT_EQ(BlockAt({0, 0})->Type(), type);
        EXPECT_EQ(Contains(ChangedCells(), {0, 0}), isReported) << settings;
        // The box counts as one purple block removed, whatever comes out of it. The counter reads
        // 1 in each round, so building a level starts it afresh.
        EXPECT_EQ(GameGlobalData.quest_purple_block_remove, 1);
    }
}

}  // namespace
}  // namespace frelbix
