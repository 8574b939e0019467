/*
 * Tests the arithmetic of the hexagonal board and the searches built on it: steps, sides,
 * positions, neighbours, lines and streaks. A cell is a column and a half-row; sideways steps
 * change the half-row by one, and whether the column changes too depends on the half-row being
 * even or odd. Many tests therefore try both parities, and some go beyond the edges, where
 * coordinates turn negative. The later tests use a full board with holes punched into it, or small
 * drawings.
 */
#include "board_fixture.h"

namespace frelbix {
namespace {

using enum PositionType;
using Cells = std::vector<DataPos>;

std::string FullBoard() {
    std::string drawing;
    // Even half-rows hold five cells and odd ones four, so {4, 1} is not a cell of the full board.
    for (int y = 0; y < kBoardHalfRows; ++y) drawing += y % 2 == 0 ? "? ? ? ? ?\n" : "? ? ? ?\n";
    return drawing;
}

TEST(Cells, LongerStepsAreChainsOfUnitSteps) {
    const std::pair<PositionType, std::vector<PositionType>> kChains[] = {
        {LeftTopx2, {LeftTop, LeftTop}},
        {RightTopx2, {RightTop, RightTop}},
        {Topx2, {Top, Top}},
        {Downx2, {Down, Down}},
        {LeftDownx2, {LeftDown, LeftDown}},
        {RightDownx2, {RightDown, RightDown}},
        {LeftX2, {LeftTop, LeftDown}},
        {RightX2, {RightTop, RightDown}},
        {LeftTopTop, {LeftTop, Top}},
        {LeftTopTopLeftTop, {LeftTop, Top, LeftTop}},
        {RightTopTop, {RightTop, Top}},
        {RightTopTopRightTop, {RightTop, Top, RightTop}},
        {LeftDownDown, {LeftDown, Down}},
        {LeftDownDownLeftDown, {LeftDown, Down, LeftDown}},
        {RightDownDown, {RightDown, Down}},
        {RightDownDownRightDown, {RightDown, Down, RightDown}},
    };
    // One start on an even and one on an odd half-row, as the two take different columns: LeftTop
    // leads from {2, 9} to {2, 8}, but from {2, 8} to {1, 7}.
    for (const DataPos start : {DataPos{0, 0}, DataPos{2, 9}}) {
        for (const auto& [direction, steps] : kChains) {
            DataPos cell = start;
            for (const PositionType step : steps) cell = cell.Step(step);
            EXPECT_EQ(start.Step(direction), cell) << static_cast<int>(direction);
        }
    }
    // The chains only compare Step with itself; this pins an actual result. It also leads to an
    // odd negative half-row, where -1 % 2 is -1 in C++, so a parity test against 1 would go wrong.
    EXPECT_EQ((DataPos{0, 0}.Step(LeftTop)), (DataPos{-1, -1}));
}

TEST(Cells, TheSideTowardsACellIsTheOneWhoseStepLeadsThere) {
    // Around the board too, where the half-rows and columns go negative.
    for (int fromX = -2; fromX <= kBoardColumns + 1; ++fromX) {
        for (int fromY = -3; fromY <= kBoardHalfRows + 2; ++fromY) {
            const DataPos from{fromX, fromY};
            // The window reaches further than any single side step and includes the cell itself,
            // so the answer -1 for cells that do not touch is tested too.
            for (int toX = fromX - 2; toX <= fromX + 2; ++toX) {
                for (int toY = fromY - 3; toY <= fromY + 3; ++toY) {
                    const DataPos to{toX, toY};
                    const auto leads = [&](PositionType side) { return from.Step(side) == to; };
                    const auto side = std::ranges::find_if(kSideDirections, leads);
                    const int expected = side == kSideDirections.end() ? -1 : int(side - kSideDirections.begin());
                    ASSERT_EQ(SideTowards(from, to), expected) << fromX << "," << fromY << " to " << toX << "," << toY;
                }
            }
        }
    }
}

TEST(Cells, OddHalfRowsSitHalfAColumnToTheRight) {
    // One half-row further down is 0.766 to the right and 0.469 lower. Half-rows count downwards
    // while the y of a position grows upwards.
    EXPECT_LT(Distance(ObjectUtils::GetPos({2, 8}), {-0.016f, -0.322f}), 1e-5f);
    EXPECT_LT(Distance(ObjectUtils::GetPos({2, 9}), {0.75f, -0.791f}), 1e-5f);
}

// The refill walks the registry's rows in place of asking it cell by cell: both must see the same cells, in the same
// order, down to the same depth, and what is filed after the walk began.
TEST_F(BoardTest, TheRegistrysRowsAreItsCellsByRowReadInPlace) {
    Build(FullBoard());
    BlockMap& blocks = GlobalDataManager::Instance()->BlockDataList;
    blocks.Set({1, 3}, nullptr);
    blocks.Set({4, 0}, nullptr);
    blocks.Set({3, 16}, nullptr);

    // The last depth reaches past the board: Rows must stop at the final half-row by itself, while
    // CellsByRow is given a depth already cut to it.
    for (const int depth : {0, 5, kBoardHalfRows - 1, kBoardHalfRows + 3}) {
        const auto rows = blocks.Rows(depth);
        std::vector<std::pair<DataPos, bool>> walked, asked;
        for (std::size_t index = 0; index < rows.size(); ++index)
            walked.emplace_back(BlockMap::CellAt(index), bool(rows[index]));
        for (const DataPos cell : CellsByRow(std::min(depth, kBoardHalfRows - 1)))
            asked.emplace_back(cell, bool(blocks.At(cell)));
        EXPECT_EQ(walked, asked) << depth;
    }
    // The view is taken before the registry changes. Each half-row takes kBoardColumns slots, the
    // shorter odd ones too, so {1, 3} is at 3 * kBoardColumns + 1; a view that copied the blocks
    // would still show it empty.
    const auto rows = blocks.Rows(kBoardHalfRows - 1);
    const Ref<HexaObject> moved = blocks.At({2, 2});
    blocks.Set({1, 3}, moved);
    EXPECT_EQ(rows[3 * kBoardColumns + 1], moved);
    EXPECT_FALSE(rows[16 * kBoardColumns + 3]);
}

TEST_F(BoardTest, NeighboursAndLinesEndAtTheEdgeAndPassOverHoles) {
    Build(FullBoard());
    // Taking the tile away makes a hole: the line up from {2, 8} goes from {2, 6} straight to {2,
    // 2}.
    GlobalDataManager::Instance()->TileDataList.Set({2, 4}, nullptr);

    EXPECT_EQ(ObjectUtils::GetAroundPositionList({2, 8}), (Cells{{2, 6}, {1, 7}, {2, 7}, {2, 9}, {1, 9}, {2, 10}}));
    EXPECT_EQ(ObjectUtils::GetAroundPositionList({0, 0}), (Cells{{0, 1}, {0, 2}}));

    const std::tuple<DataPos, PositionType, Cells> kLines[] = {
        {{2, 8}, Top, {{2, 6}, {2, 2}, {2, 0}}},
        {{2, 8}, RightTop, {{2, 7}, {3, 6}, {3, 5}, {4, 4}}},
        {{0, 0}, LeftDown, {{0, 0}}},
        {{0, 16}, Down, {{0, 16}}},
        {{4, 8}, RightDown, {}},
        {{3, 15}, Down, {}},
    };
    // A line that cannot take its first step may come back holding just its start, as {0, 0} does
    // towards LeftDown, or empty, as {4, 8} does towards RightDown. Neither form can be taken for
    // granted.
    for (const auto& [start, direction, expected] : kLines) {
        Cells line;
        ObjectUtils::GetPositionsOfDirection(BlockAt(start), direction, line);
        EXPECT_EQ(line, expected);
    }

    Cells wide;
    // With a width of 1, each cell of the line is followed by its neighbours. From {0, 2} the line
    // is {0, 0}, whose neighbours are {0, 1} and the start itself. Duplicates are kept, as the
    // next case shows.
    ObjectUtils::GetPositionsOfDirection(BlockAt({0, 2}), Top, wide, 1);
    EXPECT_EQ(wide, (Cells{{0, 0}, {0, 1}, {0, 2}}));
    wide.clear();
    ObjectUtils::GetPositionsOfDirection(BlockAt({0, 4}), Top, wide, 1);
    EXPECT_EQ(std::ranges::count(wide, DataPos{0, 0}), 2) << "as a neighbour of the first step, and as the second";
    Cells ray;
    // Unlike the lines above, this ray begins with its start and does not end at the edge: its
    // last three positions have no cell.
    ObjectUtils::GetPositionsOfDirection_StarStripe({4, 8}, RightTop, ray);
    EXPECT_EQ(ray, (Cells{{4, 8}, {4, 7}, {5, 6}, {5, 5}}));
}

TEST_F(BoardTest, EveryCellOfALineOrRhombusIsInAStreak) {
    // The first three are lines along the three axes, the next three the rhombi in their three
    // positions. Three touching blocks that bend, as in R, R, R on successive half-rows, are no
    // streak, since {0, 2} lies under {0, 0} and not in line with {0, 1}.
    const std::pair<const char*, bool> kBoards[] = {
        {"R\n.\nR\n.\nR", true},        {". R\nR\nR", true},  {"R\nR\n. R", true},
        {".\nR\nR R\nR", true},         {"R\nR\nR\nR", true}, {".  R\nR\n. R\nR", true},
        {"R\n.\nR+slime\n.\nR", false}, {"R\nR\nR", false},   {"@\n.\n@\n.\n@", false},
    };
    for (const auto& [drawing, isStreak] : kBoards) {
        LoadLevel(drawing);
        // Asking from each block makes sure that a streak is found from its ends as well as from
        // its middle.
        for (const auto& block : BoardBlocksByRow())
            EXPECT_EQ(ObjectUtils::isStreak_1(block->Cell()), isStreak) << drawing;
    }
}

TEST_F(BoardTest, RoomToShuffleTakesFourMovableBlocksOfAnyColour) {
    const std::tuple<std::string, DataPos, bool> kCases[] = {
        {ColumnLevel("R G B"), {0, 0}, false},
        {ColumnLevel("brick G B Y"), {0, 0}, true},
        {ColumnLevel("R G+rope B Y"), {0, 0}, false},
        {". R\nG B\n. Y", {1, 0}, true},
        {". R\nG B\n. Y", {1, 2}, false},  // one of the two rhombi that are left out
    };
    // Four in a line will do whatever their colours; R G B is one short, and the rope on G breaks
    // up its four.
    for (const auto& [drawing, cell, hasRoom] : kCases) {
        LoadLevel(drawing);
        EXPECT_EQ(ObjectUtils::isStreak(cell), hasRoom) << drawing;
    }

    LoadLevel(ColumnLevel("R+steel3 G B"));
    // The fence on side 3 cuts {0, 0} off from its only neighbour, while {0, 2} can still reach
    // the block at {0, 4}.
    EXPECT_FALSE(ObjectUtils::isStreakForSpecial({0, 0}));
    EXPECT_TRUE(ObjectUtils::isStreakForSpecial({0, 2}));
}

}  // namespace
}  // namespace frelbix
