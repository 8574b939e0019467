/*
 * Plays turns until the board has settled and checks what follows: a win, a fail, an offer to
 * continue or the next turn. The refill tests start levels with empty cells and check what fills
 * them. Boards are changed cell by cell on top of the fixture's own, where swapping kMoveFrom with
 * kMoveTo gives a match of reds.
 */
#include "core/popup_define.h"
#include "services/network_manager.h"
#include "support/column_level.h"
#include "turn_fixture.h"
#include "ui/ingame/ui_manager.h"

namespace frelbix {
namespace {

using SettleTest = TurnTest;

// Two special blocks side by side: a move that stays while the corner is played.
const std::vector<std::pair<DataPos, std::string>> kSpareMove = {{{4, 14}, "G!"}, {{4, 16}, "B|"}};

TEST_F(SettleTest, TheLastMoveOffersAContinueThatGivesFiveMore) {
    StartBoard("moves 1", kSpareMove);
    Swap(kMoveFrom, kMoveTo);
    Settle();
    EXPECT_EQ(GameGlobalData.INGAME_STATE, GAME_FAIL);
    EXPECT_EQ(POPUP_DEFINE.POPUP_STATE, POPUP_CONTINUE);

    // Escape must not lose the offer, so continuing is still possible a second later.
    Press(Key::Escape);
    Wait(1);
    Click("continue");
    Wait(3);
    EXPECT_EQ(Moves(), 5);
    EXPECT_EQ(GameGlobalData.INGAME_STATE, GAME_PLAY);
    EXPECT_EQ(CurrentPhase(), EventType::ReadyInput);
}

TEST_F(SettleTest, GoalsMetByTheLastMoveWinTheLevel) {
    // One match both meets the goal and spends the only move, so the win has to be looked for
    // before the fail.
    StartBoard("moves 1\ngoals R:3\nstars 1 2 3");
    Swap(kMoveFrom, kMoveTo);
    Settle();
    EXPECT_EQ(POPUP_DEFINE.POPUP_STATE, POPUP_LEVELCLEAR);
    EXPECT_EQ(GameGlobalData.quest_gold_trophy, 1);
}

TEST_F(SettleTest, AMissingUserRecordHoldsNothingUp) {
    StartBoard("moves 3\ngoals R:3\nstars 1 2 3");
    NetworkManager::Instance()->userInfo.reset();
    // This swap misses and the next one wins, so both ways through a turn run without the record.
    Swap(kCentre, kBelowCentre);
    Settle();
    Swap(kMoveFrom, kMoveTo);
    Until(EventType::GameSuccessEnd);
    Frames(2);
    EXPECT_EQ(GameGlobalData.quest_gold_trophy, 0);
}

TEST_F(SettleTest, ThePunchGunWavesAtSeasonedPlayersWhoRunShortOfMoves) {
    for (const int reached : {24, 25}) {
        StartBoard("moves 6", kSpareMove);
        NetworkManager::Instance()->userInfo->game_level = reached;
        // Takes the counter from 6 to 5; the reached level alone then decides, between 24 and 25.
        Swap(kMoveFrom, kMoveTo);
        Settle();
        EXPECT_EQ(UIManager::Instance()->isShowAni, reached == 25);
    }
}

using BubbleTurnTest = GameTest;

TEST_F(BubbleTurnTest, AShotThatTakesTheLastMoveDoesNotLeaveADeadBoardOpen) {
    StartLevel(ColumnLevel("B| Y| fish>5 R R G R"));
    // The red moves up to y 10 and matches those at 6 and 8. That leaves the special pair as the
    // only move, until the fish's shot puts a bubble on one of the two.
    Swap({0, 12}, {0, 10});
    Settle();
    EXPECT_TRUE(BlockAt({0, 0})->IsBubble() || BlockAt({0, 2})->IsBubble());
    EXPECT_EQ(POPUP_DEFINE.POPUP_STATE, POPUP_LEVELFAIL);
}

using RefillTest = TurnTest;

TEST_F(RefillTest, ALevelMayStartByFillingItsEmptyCells) {
    StartBoard("start-with-drop", {{{4, 0}, "_"}, {{4, 2}, "_"}});
    EXPECT_EQ(BoardBlocksByRow().size(), BoardTilesByRow().size());
    EXPECT_EQ(GameGlobalData.INGAME_STATE, GAME_PLAY);
}

TEST_F(RefillTest, NothingEntersThroughAFenceOrAWarpWithoutAnEntrance) {
    // The upper cell is closed by its fence, and the exit out2 has no in2 on the board to take a
    // block from.
    StartBoard("start-with-drop", {{{4, 0}, "_+wood0"}, {{0, 0}, "_+out2"}});
    EXPECT_FALSE(BlockAt({4, 0}));
    EXPECT_FALSE(BlockAt({0, 0}));
    EXPECT_EQ(CurrentPhase(), EventType::ReadyInput);
}

TEST_F(RefillTest, AWarpExitTakesTheBlockAtItsEntrance) {
    // Without drop points only the warp can fill a cell, so the triangle leaves {4, 0} and nothing
    // follows it.
    StartBoard("start-with-drop\nno-drop-points", {{{4, 0}, "R!+in1"}, {{0, 0}, "_+out1"}});
    EXPECT_FALSE(BlockAt({4, 0}));
    ASSERT_TRUE(BlockAt({0, 0}));
    EXPECT_EQ(BlockAt({0, 0})->Type(), BlockType::Triangle);
}

}  // namespace
}  // namespace frelbix
