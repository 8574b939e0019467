#include "drive/move_choice.h"

#include "turn/turn_fixture.h"

namespace frelbix {
namespace {

class MoveChoiceTest : public TurnTest {
protected:
    // The board's own move is in the lower left corner. This adds a second one, in the lower right.
    void StartWithTwoMoves(const std::string& settings, Changes changes) {
        changes.insert(changes.begin(), {{{3, 11}, "R"}, {{4, 14}, "R"}, {{4, 16}, "R"}});
        StartBoard(settings, changes);
    }

    static bool AlwaysChooses(DataPos cell) {
        Random tieBreak(1);
        for (int i = 0; i < 10; ++i) {
            if (!std::ranges::count(ChooseMove(AvailableMoves(), tieBreak).cleared, cell)) return false;
        }
        return true;
    }
};

TEST_F(MoveChoiceTest, OfEqualMovesItTakesTheOneThatServesAGoal) {
    StartWithTwoMoves("mode tile", {{{4, 14}, "+sand"}});
    EXPECT_TRUE(AlwaysChooses({4, 14}));

    StartWithTwoMoves("goals brick:1", {{{0, 15}, "brick"}, {{3, 15}, "cushion"}});
    EXPECT_TRUE(AlwaysChooses({0, 14}));
}

TEST_F(MoveChoiceTest, AStrongerMoveComesBeforeTheGoals) {
    StartWithTwoMoves("mode tile", {{{4, 14}, "+sand"}, {{0, 10}, "R"}});
    EXPECT_TRUE(AlwaysChooses({0, 14}));
}

}  // namespace
}  // namespace frelbix
