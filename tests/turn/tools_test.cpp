/*
 * Uses each tool on a prepared board and checks when it strikes, which cells it takes, what it
 * scores and what it costs. A click on the tool's button arms it and a tap on a cell aims it; the
 * stock drops by the time the board settles, and the move count stays as it was. The tests follow
 * the turn through its phases with Until, and read the armed tool, the input manager's flag and
 * the global flags that all tools share.
 */
#include "board/object_utils.h"
#include "board/tile_object.h"
#include "core/popup_define.h"
#include "engine/node_state.h"
#include "turn/input_manager.h"
#include "turn_fixture.h"
#include "ui/ingame/tutorial_manager.h"

namespace frelbix {
namespace {

class ToolTest : public TurnTest {
protected:
    // Tops up an empty stock first, because a press on an empty slot would open the shop instead
    // of arming. It returns after the tap without waiting for the strike, so a caller can still
    // look at the board before the hit.
    void Use(Tool tool, DataPos cell) {
        if (Tools::Stock(tool) < 1) Tools::AddStock(tool, 1);
        Click(Tools::Name(tool));
        Tap(cell);
    }

    // Tiles less blocks: 0 on a full board, and the number of holes once a tool has struck.
    static int EmptyCells() { return static_cast<int>(BoardTilesByRow().size() - BoardBlocksByRow().size()); }
    static bool IsLit(DataPos cell) { return LocalPosition(*TileAt(cell)->node).z == -500; }
};

TEST_F(ToolTest, EachTakesItsCellsAtItsMomentForOnePieceAndNoMove) {
    const struct {
        Tool tool;
        DataPos target;
        double hitTime;
        int cells;
    } cases[] = {
        {Tool::PunchGun, kCentre, 0.4, 1}, {Tool::Scissors, kCentre, 1.917, 1}, {Tool::NetGun, kCentre, 0.8, 13},
        {Tool::Dart, kCentre, 0.8, 17},    {Tool::Dart, {0, 0}, 0.8, 9},
    };
    for (const auto& [tool, target, hitTime, cells] : cases) {
        SCOPED_TRACE(Tools::Name(tool));
        StartBoard("moves 9", {{kCentre, "+sand2"}});
        // Read before Use, so the tool must start with at least one piece; otherwise the top-up in
        // Use would shift the comparison by one.
        const int stock = Tools::Stock(tool);
        Use(tool, target);
        // Stops a tenth of a second before the strike, for the scissors at 1.817 s, when neither
        // the piece nor the cells may be gone yet.
        Wait(hitTime - 0.1);
        EXPECT_EQ(Tools::Stock(tool), stock);
        EXPECT_EQ(EmptyCells(), 0);
        // Counted as the destroy phase ends, while the holes are still open.
        Until(EventType::Destroy_End, [cells = cells] { EXPECT_EQ(EmptyCells(), cells); });
        Settle();
        EXPECT_EQ(Tools::Stock(tool), stock - 1);
        EXPECT_EQ(Tools::Armed(), Tool::None);
        EXPECT_EQ(Moves(), 9);
    }
}

TEST_F(ToolTest, AnAreaIsScoredByItsUnlayeredBlocksUnlessASpecialBlockIsInIt) {
    // Each counted block is worth 20. The net gun covers 13 cells, and the roped one drops out: 12
    // * 20 = 240. The dart covers 17, and the bubbled one drops out: 16 * 20 = 320. From the
    // corner it covers 9: 180. A special block under a bubble still brings the net gun's score to
    // 0, but for the dart it is just one more layered block.
    const struct {
        Tool tool;
        DataPos target;
        const char* beside;
        int points;
    } cases[] = {
        {Tool::NetGun, kCentre, "+rope", 240},   {Tool::NetGun, kCentre, "R|+bubble", 0},
        {Tool::Dart, kCentre, "R|+bubble", 320}, {Tool::Dart, kCentre, "R|", 0},
        {Tool::Dart, {0, 0}, "+sand", 180},  // the target counts once, although three rays list it
    };
    for (const auto& [tool, target, beside, points] : cases) {
        StartBoard("", {{{2, 9}, beside}});
        Use(tool, target);
        // Read without waiting for the strike: the points are given when the tool is aimed.
        EXPECT_EQ(Score(), points) << Tools::Name(tool) << ' ' << beside;
    }
}

TEST_F(ToolTest, ArmingLightsWhatTheToolCanActOnAndCancellingUndoesIt) {
    const Changes cells = {
        {{0, 0}, "_+sand"}, {{1, 0}, "_+Rtile"}, {{2, 0}, "+rope"}, {{3, 0}, "brick"}, {{4, 0}, "cushion"}};
    // One character for each column of the top row, x where the cell is lit. "x-xxx" means that
    // the punch gun lights all but {1, 0}.
    const std::pair<Tool, std::string> cases[] = {
        {Tool::PunchGun, "x-xxx"}, {Tool::Scissors, "xx---"}, {Tool::SandShovel, "----x"}};
    StartBoard("no-drop-points", cells);
    for (const auto& [tool, expected] : cases) {
        const int stock = Tools::Stock(tool);
        Click(Tools::Name(tool));
        std::string lit;
        for (int x = 0; x < kBoardColumns; ++x) lit += IsLit({x, 0}) ? 'x' : '-';
        EXPECT_EQ(lit, expected) << Tools::Name(tool);

        Click("cancel");
        // The whole board is checked here, not just the top row, so a light left on elsewhere
        // shows up too.
        for (const auto& tile : BoardTilesByRow()) EXPECT_FALSE(IsLit(tile->Cell()));
        EXPECT_THAT(CreateManager::Instance()->fakeBlocks, testing::IsEmpty());
        EXPECT_FALSE(GameGlobalData.isUseInGameItem || GameGlobalData.isCheckItemTurn);
        EXPECT_EQ(Tools::Stock(tool), stock);
    }
}

TEST_F(ToolTest, AMissPutsAnAimedToolAwayButLeavesTheScissorsArmed) {
    StartBoard();
    Click("dart");
    PointerDown(kCentre);
    Frames();
    EXPECT_TRUE(IsActive(*TileAt({4, 4})->SpecialEffectObj));
    // Dragging off the board before the release is what makes this a miss.
    TheDriver().Send(PointerMoved{{0, 600}});
    PointerUp();
    EXPECT_FALSE(IsActive(*TileAt({4, 4})->SpecialEffectObj));
    EXPECT_EQ(Tools::Armed(), Tool::None);

    // The centre holds a plain block, which gives the scissors nothing to act on: they stay armed
    // and the use does not begin.
    Use(Tool::Scissors, kCentre);
    EXPECT_EQ(Tools::Armed(), Tool::Scissors);
    EXPECT_FALSE(InputManager::Instance()->isItemActive);
}

TEST_F(ToolTest, ClearingTheLastBareTileWinsTheLevel) {
    for (const Tool tool : {Tool::PunchGun, Tool::Scissors, Tool::NetGun, Tool::Dart}) {
        StartBoard("mode tile\nmoves 1\nno-drop-points", {{{4, 0}, "_+sand"}});
        Use(tool, {4, 0});
        Settle();
        EXPECT_EQ(POPUP_DEFINE.POPUP_STATE, POPUP_LEVELCLEAR) << Tools::Name(tool);
        // Closes the clear popup, so that the next tool starts on a board with nothing open over
        // it.
        Press(Key::Escape);
        Settle();
    }
}

TEST_F(ToolTest, APunchOnAJackSettlesTheTurnOnce) {
    StartBoard("goals jack:9", {{kCentre, "jack"}});
    // Starts at -1 because subscribing in the ready phase reports that phase at once. That call
    // brings the count to 0, and the one settling after the punch to 1.
    int settles = -1;
    const Subscription watch = TimelineManager::Instance()->currentEventTypeRxProp.Subscribe(
        [&](EventType phase) { settles += phase == EventType::ReadyInput; });
    Use(Tool::PunchGun, kCentre);
    Wait(4);
    EXPECT_EQ(settles, 1);
}

TEST_F(ToolTest, TheTargetOfAToolIsNotSwappedByALaterDrag) {
    StartBoard("", {{{2, 4}, "top"}});
    Use(Tool::PunchGun, {2, 4});
    Settle();
    TheDriver().Send(PointerMoved{{0, 600}});
    TheDriver().Send(ButtonChanged{PointerButton::Left, true});
    // {2, 2} is the neighbour above the punched cell. Had {2, 4} stayed selected, this drag would
    // start a swap and leave the ready phase.
    PointerTo({2, 2});
    EXPECT_EQ(CurrentPhase(), EventType::ReadyInput);
}

TEST_F(ToolTest, TheShovelExchangesDistantBlocksAndChecksBothCells) {
    StartBoard("moves 9", {{{4, 0}, "R"}});
    const auto red = BlockAt({4, 0});
    const auto other = BlockAt(kMoveTo);
    const int stock = Tools::Stock(Tool::SandShovel);
    Use(Tool::SandShovel, {4, 0});
    // A second tap on the chosen cell is no exchange, so the shovel goes on waiting for another
    // one.
    Tap({4, 0});
    EXPECT_FALSE(InputManager::Instance()->isItemActive);
    Tap(kMoveTo);
    Until(EventType::Sap_End, [&] {
        EXPECT_EQ(BlockAt(kMoveTo), red);
        EXPECT_EQ(LocalPosition(*other->node), Vec3(ObjectUtils::GetPos({4, 0}), 0));
    });
    // The red brought to {0, 12} lines up with those at {0, 14} and {0, 16}, so the match is found
    // at the far end of the exchange.
    Until(EventType::Destroy_End, [] { EXPECT_FALSE(BlockAt({0, 16})); });
    Settle();
    EXPECT_EQ(Moves(), 9);
    EXPECT_EQ(Tools::Stock(Tool::SandShovel), stock - 1);
}

TEST_F(ToolTest, ATutorialStepAllowsOnlyItsCellsAndLeavesNoTargetBehind) {
    StartBoard("", {{{4, 0}, "brick3"}});
    const auto beginStep = [](std::vector<DataPos> cells) {
        GameGlobalData.isTutorial = true;
        TutorialManager::Instance()->movePos = std::move(cells);
    };
    beginStep({{4, 0}});
    Tap({4, 0});  // too early
    Use(Tool::PunchGun, kCentre);
    EXPECT_FALSE(InputManager::Instance()->isItemActive);
    // No new click on the tool: the refused tap on the centre left it armed.
    Tap({4, 0});
    EXPECT_TRUE(InputManager::Instance()->isItemActive);
    Settle();

    // An ordinary swap must work in the next step, which it would not if the punched cell were
    // still held as the target.
    beginStep({kMoveFrom, kMoveTo});
    const auto dragged = BlockAt(kMoveFrom);
    Swap(kMoveFrom, kMoveTo);
    EXPECT_EQ(BlockAt(kMoveTo), dragged);
}

}  // namespace
}  // namespace frelbix
