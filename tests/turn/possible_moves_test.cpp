/*
 * Holds the check for a dead board, the list of moves and the hint search to one answer on small
 * drawn boards. The boards are loaded but never settled, so they stay as drawn. The other tests
 * look at what a move would clear and make, and at how an order of numbers picks the hint.
 */
#include "turn/possible_moves.h"

#include "support/column_level.h"
#include "support/game_fixture.h"
#include "turn/hint_search.h"
#include "turn/swap_able_manager.h"

namespace frelbix {
namespace {

using testing::UnorderedElementsAre;

class PossibleMovesTest : public GameTest {
protected:
    // Stops before the first settle, which would shuffle a dead board.
    void ShowBoard(std::string_view drawing) {
        LoadLevel(drawing);
        Frames(2);
    }
};

TEST_F(PossibleMovesTest, TheCheckAndTheHintAgreeOnWhatIsAMove) {
    const std::pair<const char*, bool> cases[] = {
        {"R R G R", true},
        {"R R cushion R", true},
        {"R+rope R G R+bubble", true},
        {"R R G R+rope", false},
        {"R+slime R G R", false},
        {"R R G+wood3 R", false},
        {"R R G R+steel0", false},
        {"G @", true},
        {"@ cushion", false},
        {"@+bubble G", false},
        {"R| G!", true},
        {"R| G!+bubble", false},
        // These swaps always miss.
        {"@ @+bubble", false},
        {"Rbomb G|", false},
        {"@ Rbomb", false},
        {"G G Rbomb G|", false},
    };
    // In R R G R the last red moves up. A rope on it rules the move out, while a rope on the first
    // red does no harm, because that one only has to be matched.
    for (const auto& [column, isMove] : cases) {
        SCOPED_TRACE(column);
        ShowBoard(ColumnLevel(column));
        const BlockList before = BoardBlocksByRow();
        EXPECT_EQ(SwapAbleManager::CheckRemoveAble(), isMove);
        EXPECT_EQ(AvailableMoves().size(), isMove ? 1u : 0u);
        EXPECT_EQ(CheckAllHint({7, 6, 5, 4, 3, 2, 1}, Random::Rules()).has_value(), isMove);
        // The searches may try swaps, but they must leave every block where it was.
        EXPECT_TRUE(BoardBlocksByRow() == before);
    }
}

TEST_F(PossibleMovesTest, AMoveTellsWhatItWouldClearAndMake) {
    ShowBoard(R"(
        .  R
        R  R
        .  G
        .
        .  R)");
    const std::vector<Move> moves = AvailableMoves();
    const auto rhombus = std::ranges::find(moves, BlockType::Fly, &Move::makes);
    ASSERT_NE(rhombus, moves.end());
    // The red at {1, 4} trades places with the green at {1, 2} and closes a rhombus of four. The
    // move starts at the upper cell all the same, and the cleared cells are those after the swap.
    EXPECT_EQ(rhombus->from, DataPos(1, 2));
    EXPECT_EQ(rhombus->to, DataPos(1, 4));
    EXPECT_THAT(rhombus->cleared, UnorderedElementsAre(DataPos(1, 0), DataPos(0, 1), DataPos(1, 1), DataPos(1, 2)));
}

TEST_F(PossibleMovesTest, TheHintOrderChoosesAmongMoves) {
    ShowBoard(R"(
        R  .  B  .  Y|
        .
        G  .  B  .  V!
        R
        R  .  G
        .
        R  .  B)");
    const auto hinted = [](const std::vector<int>& order) {
        return CheckAllHint(order, Random::Rules()).value().moveBlock->Cell();
    };
    EXPECT_EQ(hinted({7, 3}), DataPos(4, 0));
    // Of 3 and 7, the one named first wins. The 9 is passed over and the 6 finds nothing on this
    // board, as the last expectation shows.
    EXPECT_EQ(hinted({9, 6, 3, 7}), DataPos(0, 2));
    EXPECT_FALSE(CheckAllHint({6, 5, 4, 0}, Random::Rules()));
}

}  // namespace
}  // namespace frelbix
