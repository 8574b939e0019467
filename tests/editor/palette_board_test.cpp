/*
 * Places items on a PaletteBoard by number and compares the records that the board then holds,
 * with no editor scene or endpoint involved. The fixture's Place() starts again from the top at
 * each call, so a second call lands on what the first one put there. Paths, warps and pocket balls
 * are numbered by what is already on the board, so the order of the calls matters.
 */
#include "editor/palette/palette_board.h"

#include <gmock/gmock.h>

#include "editor/palette/palette_id.h"

namespace frelbix {
namespace {

using namespace PaletteId;
using testing::ElementsAre;

constexpr int kTile = 101, kPath = 103, kSand = 105, kRedPath = 118;

class PaletteBoardTest : public testing::Test {
protected:
    // Down the first column.
    void Place(std::initializer_list<int> ids) {
        // Steps by 2 because the next cell down a column is two rows on: four ids go to y 0, 2, 4
        // and 6.
        for (int y = 0; const int id : ids) board.Place(id, {0, std::exchange(y, y + 2)});
    }

    std::vector<int> TileNumbers() const {
        std::vector<int> numbers;
        for (const TileDataObject& tile : board.Tiles()) numbers.push_back(tile.tileIndex);
        return numbers;
    }

    // Type, colour, obstacle, layer and mode, then the four flags as digits.
    static std::string Describe(const std::optional<BlockDataObject>& block) {
        if (!block) return "none";
        std::ostringstream text;
        text << int(block->blockType) << ' ' << int(block->colorType) << ' ' << int(block->obstacleType) << ' '
             << int(block->obstacleLayerType) << ' ' << block->modeIndex << ' ' << block->isObstacle
             << block->isSwappable << block->isShufflable << block->isDroppable;
        return text.str();
    }

    PaletteBoard board;
};

TEST_F(PaletteBoardTest, EachItemWritesItsRecordOnTheBoardAndOnAnExtraRow) {
    const std::tuple<int, const char*, const char*> cases[] = {
        {13, "0 5 -1 -1 0 0111", "0 5 -1 0 0 0111"},
        {48, "5 0 -1 -1 0 0111", "5 0 -1 0 0 0111"},
        {59, "6 -1 -1 -1 0 0111", "6 -1 -1 0 0 0111"},
        {302, "-2 2 2 -1 1 1001", "-2 2 2 0 2 1001"},
        {400, "-2 -1 3 -1 0 1000", "-2 0 3 0 0 1000"},
        {403, "-2 3 3 -1 0 1000", "-2 3 3 0 0 1000"},
        {501, "-2 -1 4 -1 1 1101", "-2 1 4 0 0 1000"},
        {604, "-2 -1 0 -1 4 1000", "-2 -1 0 0 0 1000"},
        {700, "-1 0 -1 1 0 1000", "none"},
        {803, "-1 0 -1 5 0 1000", "none"},
        {900, "-2 -1 8 -1 0 1000", "none"},
        {104, "-2 -1 6 -1 0 0111", "none"},
        {310, "none", "none"},
    };
    for (const auto& [id, onBoard, queued] : cases) {
        // A fresh board keeps one case's pocket ball out of the next one's count: 302 is ball 1 on
        // the board and ball 2 on the extra row.
        board = {};
        board.AddExtraLine();
        board.Place(id, {1, 3});
        board.PlaceExtra(id, 8, 0);
        EXPECT_EQ(Describe(board.At({1, 3}).block), onBoard) << id;
        EXPECT_EQ(Describe(board.ExtraRows()[0][8]), queued) << id;
        EXPECT_EQ(board.At({1, 3}).tile.has_value(), id != 310) << id;
    }
}

TEST_F(PaletteBoardTest, LayersCoverABlockWhileRemoversTakeWhatTheyName) {
    Place({9, 9, 9, 9});
    // Lands on the four blocks from the top: the first gets a layer, the second loses its block,
    // the third becomes a blank tile without one, and the fourth loses its tile too. One block and
    // three tiles are left.
    Place({kRope, kRemoveBlock, kBlankTile, kErase});
    ASSERT_EQ(board.Blocks().size(), 1u);
    EXPECT_EQ(Describe(board.Blocks()[0]), "0 1 -1 1 0 0111");
    ASSERT_EQ(board.Tiles().size(), 3u);
    EXPECT_EQ(board.Tiles()[2].tileType, TileType::Blank);
}

TEST_F(PaletteBoardTest, PocketBallsStayNumberedInTheOrderOfPlacing) {
    board.AddExtraLine();
    board.PlaceExtra(301, 4, 0);
    Place({302, 303, 304});
    board.Place(kLego, {0, 2});
    // The queued ball was 1 and these were 2, 3 and 4; the lego took ball 3 away, so 4 closed up
    // to 3.
    EXPECT_EQ(board.At({0, 4}).block->modeIndex, 3);

    board.PlaceExtra(kTile, 4, 0);
    EXPECT_EQ(board.PocketBallCount(), 3);
    board.RemoveExtraLine();
    EXPECT_EQ(board.At({0, 0}).block->modeIndex, 1);
    EXPECT_EQ(board.At({0, 4}).block->modeIndex, 2);
}

TEST_F(PaletteBoardTest, ErasingAPathTileCutsThePathThere) {
    Place({kPath, kRedPath, kPath, kRedPath, kPath, kTile});
    board.Place(kRedPath, {0, 0});
    EXPECT_THAT(TileNumbers(), ElementsAre(1, 2, 3, 4, 5, 0));
    board.Erase({0, 4});
    // Erasing step 3 takes 4 and 5 with it, so no path has a gap in it. The plain tile, numbered
    // 0, stays.
    EXPECT_THAT(TileNumbers(), ElementsAre(1, 2, 0));
}

TEST_F(PaletteBoardTest, WarpsGoInPairsAndTakeTheLowestFreeNumber) {
    Place({kTile, kTile, kTile, kTile, kTile, kPath});
    Place({kWarpStart, kWarpStart, kWarpEnd, kWarpEnd});
    EXPECT_THAT(TileNumbers(), ElementsAre(1, 2, 1, 2, 0, 1));
    for (const DataPos taken : {DataPos{0, 0}, {0, 10}, {4, 0}}) EXPECT_FALSE(board.Place(kWarpEnd, taken));

    // This is the end of pair 1. Its start loses the warp too, which frees the number, so the next
    // start gets 1 and not 3.
    board.Erase({0, 4});
    EXPECT_EQ(board.At({0, 0}).tile->topLayerType, TopLayerType::None);
    board.Place(kWarpStart, {0, 8});
    EXPECT_EQ(board.At({0, 8}).tile->tileIndex, 1);
}

TEST_F(PaletteBoardTest, ATileOverATileKeepsItsDropPointAndWarp) {
    board.Place(kTile, {1, 5});
    board.Place(kTile, {1, 7});
    board.Place(kWarpEnd, {1, 5});
    // Columns count from 0, and number 3 is x 1 in the odd rows. The drop point goes to the upper
    // of its two tiles, (1,5).
    board.SetDropPoint(3, true);
    board.Place(kSand, {1, 5});
    // A path step and a warp both keep their number in tileIndex, so one tile cannot be both.
    EXPECT_FALSE(board.Place(kPath, {1, 5}));
    EXPECT_EQ(board.At({1, 5}).tile, (TileDataObject{TileType::Sand_Tile_Lv1, TopLayerType::Warp_End, 1, 5, 1, true}));
}

TEST_F(PaletteBoardTest, LoadingClosesUpNumbersAndKeepsWhatHasNoPaletteItem) {
    const auto step = [](int type, int y, int number) {
        return TileDataObject{TileType(type), TopLayerType::None, 0, y, number};
    };
    BlockDataObject bomb = BlockDataObject::Plain({0, 0}, ColorType::Red);
    bomb.obstacleType = ObstacleType::Bomb;
    // Two records are left out: the tile in row 17, below this board's last row, and the block at
    // (4,1), as odd rows end at x 3. The step numbers 5, 2 and 9 keep their order and close up to
    // 2, 1 and 3.
    EXPECT_EQ(board.Load({step(kPath, 0, 5), step(kRedPath, 2, 2), step(kPath, 4, 9), step(kTile, 17, 0)},
                         {bomb, BlockDataObject::Plain({4, 1}, ColorType::Red)}, {{ExtraBlock(301, 0, 0)}}),
              2);
    EXPECT_THAT(TileNumbers(), ElementsAre(2, 1, 3));
    EXPECT_THAT(board.Blocks(), ElementsAre(bomb));
    EXPECT_EQ(board.PocketBallCount(), 1);
}

}  // namespace
}  // namespace frelbix
