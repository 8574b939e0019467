/*
 * Tests the search for matches on a grid where a cell is a plain index and a neighbour is reached
 * by adding a fixed step. Boards are built around one centre cell from lists of steps, and the
 * results are compared as cells or as steps from that centre. The tests go from the grid itself
 * through the shape tables to the two searches: FindSwapMatches for the cells of a swipe and
 * FindDropMatches for cells that have come to rest. In both, the order of the examined cells can
 * change the result.
 */
#include "match/shapes.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/random.h"
#include "match/match_search.h"
#include "match/placements.h"

namespace frelbix {
namespace {

using namespace Hex;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

// The middle of the board, far enough from its edges that the shapes below fit on it in each
// direction.
constexpr Cell kCentre = CellAt({2, 8});
constexpr Piece kRed{nullptr, ColorType::Red, true, true};
// Differs from kRed only in that its last two flags are left out.
constexpr Piece kSlimedRed{nullptr, ColorType::Red};

Cells Around(const std::vector<Step>& steps) {
    Cells cells;
    for (const Step step : steps) cells.push_back(kCentre + step);
    return cells;
}

// Red blocks at those steps from the centre, and nothing else but the exceptions.
BoardSnapshot Reds(const std::vector<Step>& steps, std::map<Cell, Piece> exceptions = {}) {
    // emplace does not replace an entry that exists, so an exception at one of the steps wins over
    // the plain red.
    for (const Cell cell : Around(steps)) exceptions.emplace(cell, kRed);
    return BoardSnapshot(exceptions);
}

std::vector<std::pair<BlockType, Step>> Specials(const Matches& matches) {
    std::vector<std::pair<BlockType, Step>> specials;
    // The first cell of a shape is the examined one, where the special appears, so a step of 0
    // means the centre.
    for (const Shape& shape : matches.shapes) specials.emplace_back(shape.makes, shape.cells.front() - kCentre);
    return specials;
}

TEST(HexGrid, StepsAgreeWithTheBoardAndNeverWrapAroundItsEdges) {
    std::set<Cell> onBoard;
    for (const DataPos pos : CellsByRow()) onBoard.insert(CellAt(pos));

    for (const DataPos start : CellsByRow()) {
        // The 36 walks pair every side with every side. Walk 8 takes side 1 twice and then side 2
        // twice.
        ASSERT_EQ(PosOf(CellAt(start)), start);
        // No shape reaches further than two steps one way and two steps another.
        for (int walk = 0; walk < kSideCount * kSideCount; ++walk) {
            DataPos pos = start;
            Cell cell = CellAt(start);
            for (const int side : {walk / kSideCount, walk / kSideCount, walk % kSideCount, walk % kSideCount}) {
                pos = pos.Step(kSideDirections[side]);
                cell += kSides[side];
                ASSERT_TRUE(cell >= 0 && cell < kCellCount);
                // A step over the edge must land on an index that is no board cell. Otherwise a
                // shape could join blocks from opposite edges, because the searches only add steps
                // to an index.
                ASSERT_TRUE(pos.IsInRange() ? cell == CellAt(pos) : !onBoard.contains(cell));
            }
        }
    }
}

TEST(Shapes, EachFamilyMakesItsSpecialFromItsCellsInOrder) {
    // The first of the cells is the examined one, and their order is part of the expected result.
    // Those in leftStanding are red too but must not be cleared. In the first case LeftTop, the
    // centre and RightDown would make a line of three, yet the six in a line win and the other two
    // reds stay.
    const struct {
        const char* what;
        BlockType makes;
        std::vector<Step> cells;
        std::vector<Step> leftStanding;
    } cases[] = {
        {"six in a line", BlockType::Rainbow, {0, Top, 2 * Top, Down, 2 * Down, 3 * Down}, {LeftTop, RightDown}},
        {"Y at its junction", BlockType::Star, {0, Top, RightDown, LeftDown, 2 * LeftDown}},
        {"Y at its foot", BlockType::Star, {0, Down, 2 * Down, 2 * Down + LeftDown, 2 * Down + RightDown}},
        {"Y with one whole fork", BlockType::Star, {0, Top, Down, Down + LeftDown, Down + RightDown}, {Top + LeftTop}},
        {"double Y", BlockType::Star, {0, Top, Down, Top + RightTop, Top + LeftTop, Down + LeftDown, Down + RightDown}},
        {"X of the diagonals first", BlockType::Triangle, {0, LeftTop, LeftDown, RightTop, RightDown}, {Top, Down}},
        {"X at an arm", BlockType::Triangle, {0, RightTop, RightTop + Top, RightDown, 2 * RightTop}},
        {"V at a tip", BlockType::Triangle, {0, RightDown, 2 * RightDown, 2 * RightDown + Top, 2 * RightTop}},
        {"wide V", BlockType::Triangle, {0, Top, 2 * Top, RightDown, 2 * RightDown}},
        {"T at its centre", BlockType::Triangle, {0, Top, Down, LeftDown, 2 * LeftDown}},
        {"T at an end", BlockType::Triangle, {0, 2 * Down, Down, Down + LeftDown, Down + 2 * LeftDown}},
        {"upright four", BlockType::Stripe1, {0, Down, 2 * Down, 3 * Down}},
        {"rising four", BlockType::Stripe2, {0, RightTop, LeftDown, 2 * LeftDown}},
        {"falling four", BlockType::Stripe3, {0, LeftTop, 2 * LeftTop, RightDown}},
        {"first of two rhombi", BlockType::Fly, {0, Top, LeftTop, RightTop}, {Top + RightTop}},
    };
    for (const auto& [what, makes, cells, leftStanding] : cases) {
        SCOPED_TRACE(what);
        std::vector<Step> all = cells;
        all.insert(all.end(), leftStanding.begin(), leftStanding.end());
        const Matches matches = FindDropMatches(Reds(all), {kCentre});
        ASSERT_THAT(Specials(matches), ElementsAre(std::pair(makes, 0)));
        EXPECT_EQ(matches.shapes[0].cells, Around(cells));
        EXPECT_EQ(matches.cleared, Around(cells));
    }
}

TEST(Shapes, SomePlacementsAreNotRecognised) {
    // Whether a shape is found depends on the cell it is examined from: the X is found from its
    // lower left arm in the table above, but not from its top arm. A change to the tables that
    // adds one of these placements changes what the game makes.
    const std::vector<Step> cases[] = {
        {0, Down, 2 * Down, Down + LeftTop, Down + RightDown},          // the top arm of an X
        {0, Top, 2 * Top, 2 * Top + LeftTop, 2 * Top + 2 * LeftTop},    // the lower tip of a V
        {0, Down, 2 * Down, 2 * Down + LeftTop, 2 * Down + RightDown},  // the end of a T's tail
    };
    for (const auto& steps : cases) EXPECT_FALSE(CheckMatchXVTType(Reds(steps), kCentre));
}

TEST(Shapes, TablesHoldEveryPlacementThatTheyShould) {
    const auto countDistinct = [](Placements family) {
        // A set of sets ignores the order of cells, so an entry that repeats another one is
        // counted once and the total falls short. A placement with branches stands for several
        // shapes: with three branches it gives three sets, each made of the required cells and one
        // pair.
        std::set<std::set<Step>> distinct;
        for (const Placement& placement : family) {
            if (std::empty(placement.branches)) distinct.emplace(placement.required);
            for (const Branch branch : placement.branches) {
                std::set<Step> steps(placement.required);
                steps.insert({branch.first, branch.second});
                distinct.insert(steps);
            }
        }
        return distinct.size();
    };
    EXPECT_EQ(countDistinct(kYShapes), 21u);
    EXPECT_EQ(countDistinct(kXShapes), 9u);
    EXPECT_EQ(countDistinct(kVShapes), 32u);
    EXPECT_EQ(countDistinct(kTShapes), 26u);
    EXPECT_EQ(countDistinct(kRhombi), 12u);
}

// The searches pass over a cell that no neighbour would match, which is sound only while every placement holds a
// neighbour of the examined cell among the cells that it requires.
TEST(Shapes, EveryPlacementRequiresANeighbour) {
    for (const Placements family : {kYShapes, kXShapes, kVShapes, kTShapes, kInnerFours, kRhombi}) {
        for (const Placement& placement : family) {
            EXPECT_TRUE(std::ranges::any_of(placement.required, [](Step step) {
                return std::ranges::find(kSides, step) != std::end(kSides);
            })) << placement.name;
        }
    }
}

TEST(Shapes, ASlimedBlockCanAnchorAShapeButNeverJoinOne) {
    const std::vector<Step> rhombus{0, Top, LeftTop, RightTop};
    // The same rhombus is found with the slimed block at the examined cell and lost with it at any
    // other place tried here.
    EXPECT_TRUE(CheckMatchTwoByTwo(Reds(rhombus, {{kCentre, kSlimedRed}}), kCentre));
    EXPECT_FALSE(CheckMatchTwoByTwo(Reds(rhombus, {{kCentre + Top, kSlimedRed}}), kCentre));

    const std::vector<Step> star{0, LeftTop, RightDown, LeftDown, RightTop, Top, Down};
    // The cells are listed line by line: the falling diagonal, the rising one, then the upright.
    // With a slimed centre only the upright line remains.
    EXPECT_EQ(CheckMatch_3LineMatch(Reds(star), kCentre), Around(star));
    EXPECT_EQ(CheckMatch_3LineMatch(Reds(star, {{kCentre, kSlimedRed}}), kCentre), Around({0, Top, Down}));
}

TEST(Shapes, TheQuickCountAgreesWithTheDetectors) {
    // A fixed seed gives the same 50 boards on every run, so a failure can be repeated.
    Random random(1);
    for (int round = 0; round < 50; ++round) {
        std::map<Cell, Piece> layout;
        for (const DataPos pos : CellsByRow()) layout[CellAt(pos)] = {nullptr, kRealColors[random.Range(0, 3)], true};
        const BoardSnapshot board(layout);
        for (const Cell cell : board.Occupied()) {
            // Only the question of whether there is a match is compared, not the number, since the
            // quick count and the cleared cells need not be equal.
            ASSERT_EQ(CountMatchesThrough(board, cell) > 0, !FindDropMatches(board, {cell}).cleared.empty());
        }
    }
}

TEST(SwapSearch, ARocketFollowsTheSwipeAndNeedsAnInnerCell) {
    const BoardSnapshot board = Reds({Top, 0, Down, 2 * Down});
    // The same upright four makes Stripe1 when blocks drop, but here the direction of the swipe is
    // passed in and decides.
    EXPECT_THAT(Specials(FindSwapMatches(board, Around({0}), BlockType::Stripe3)),
                ElementsAre(std::pair(BlockType::Stripe3, 0)));

    // From the end of the line the four are still cleared, but no rocket is made.
    const Matches fromTheEnd = FindSwapMatches(board, Around({Top}), BlockType::Stripe3);
    EXPECT_THAT(fromTheEnd.shapes, IsEmpty());
    EXPECT_EQ(fromTheEnd.cleared.size(), 4u);
}

TEST(SwapSearch, PassesOverClearedCellsAndAlwaysTakesThePlainLinesToo) {
    const std::vector<Step> steps{0, Top, 2 * Top, Down, 2 * Down, LeftTop, RightDown};
    // RightTop and LeftDown hold no block. The centre takes the five in a line and also the
    // diagonal through it, which a drop search would leave standing. Top is cleared by then, so it
    // is passed over and does not score.
    const Matches matches = FindSwapMatches(Reds(steps), Around({RightTop, 0, Top, LeftDown}), std::nullopt);
    EXPECT_THAT(Specials(matches), ElementsAre(std::pair(BlockType::Rainbow, 0)));
    EXPECT_THAT(matches.cleared, ElementsAreArray(Around(steps)));
    EXPECT_EQ(matches.scoringCells, Around({0}));
}

TEST(DropSearch, OfTwoEqualShapesTheLaterMakesTheSpecial) {
    // Both examined cells find the same four. Down comes first, but the rocket appears at Top.
    EXPECT_THAT(Specials(FindDropMatches(Reds({Top, 0, Down, 2 * Down}), Around({Down, Top}))),
                ElementsAre(std::pair(BlockType::Stripe1, Top)));
}

TEST(DropSearch, AShapeThatLosesStillDefeatsAWeakerOne) {
    // A rhombus shares the top end of an upright four, whose bottom end is an arm of a Y.
    const Step rhombus = 2 * Top + LeftTop;
    // The arm of the Y that points up and to the left ends at Down, which is also the bottom of
    // the upright four.
    const Step junction = Down + RightDown;
    const Step foot = junction + 2 * Down;
    const std::vector<Step> steps{rhombus, rhombus + LeftDown, 2 * Top + LeftDown,  2 * Top,         Top, 0,
                                  Down,    junction,           junction + RightTop, junction + Down, foot};
    const BoardSnapshot board = Reds(steps);
    // Each weaker shape is first shown to exist on its own. Otherwise its absence from the final
    // result would prove nothing.
    ASSERT_EQ(FindDropMatches(board, Around({rhombus})).shapes.at(0).makes, BlockType::Fly);
    ASSERT_EQ(FindDropMatches(board, Around({0})).shapes.at(0).makes, BlockType::Stripe1);

    // The Y beats the four, with which it shares a cell, and the four beats the rhombus in the
    // same way. The Y and the rhombus do not touch, yet the rhombus makes no special. The cells of
    // the shapes that lose are cleared all the same, so all 11 go.
    const Matches matches = FindDropMatches(board, Around({foot, 0, rhombus}));
    EXPECT_THAT(Specials(matches), ElementsAre(std::pair(BlockType::Star, foot)));
    EXPECT_THAT(matches.cleared, UnorderedElementsAreArray(Around(steps)));
}

}  // namespace
}  // namespace frelbix
