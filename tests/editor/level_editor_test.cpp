// The level editor in the running game, through pointer and keys.
#include <fstream>
#include <map>

#include "core/game_global_data.h"
#include "core/popup_define.h"
#include "core/scene_names.h"
#include "drive/screen_state.h"
#include "editor/common/editor_console.h"
#include "editor/level/level_row.h"
#include "editor/level/maptool_manager.h"
#include "editor/level/side_panels.h"
#include "editor/tapped_editor_fixture.h"
#include "engine/draw/text.h"
#include "engine/node.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/widget_events.h"
#include "level/game_play.h"
#include "levels/level_drawing.h"
#include "levels/level_export.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "support/loopback_server.h"

namespace frelbix {
namespace {

using namespace EditorCommand;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

constexpr TableSet B = TableSet::B;

// Shortcuts for tests that work the editor as a user does. Editor() and Level() look the instance
// up at each call, so a test that leaves for the game and comes back does not hold an object of
// the earlier scene. They dereference it, so the editor has to exist first.
class LevelEditorTest : public TappedEditorTest {
protected:
    static MaptoolManager& Editor() { return *MaptoolManager::Instance(); }
    static FRXLevel& Level() { return Editor().CurrentLevelData(); }
    static std::string LastLine() { return Editor().console->lines.back()->text; }

    // The click gives the field the keyboard and Return commits the text; without Return the level
    // would not yet have the value.
    void Enter(std::string_view field, std::string text) {
        Click(field);
        Type(std::move(text));
        Press(Key::Return);
    }

    // The tests also ask for 999, which need not be the level reached: where the number matters
    // they read currentLevel afterwards.
    void GoTo(int level) {
        Enter("go_to_level", std::to_string(level));
        Settle();
    }

    // Reset is carried out only once its question is answered with yes.
    void ResetLevel() {
        Click("reset");
        Click("yes");
    }

    void PlayAndReturn() {
        ClickAndSettle("test_play");
        // A failed ASSERT leaves this helper but not the calling test, which runs on from there.
        ASSERT_EQ(Scene::Name(), kGameScene);
        ClickAndSettle("back_to_editor");
    }

    void RightClick(Vec2 at, const Driver::Keys& held = {}) { TheDriver().ClickAt(at, held, PointerButton::Right); }
};

TEST_F(LevelEditorTest, ALevelIsBuiltSavedReopenedPlayedAndReturnedTo) {
    Open("level");
    GoTo(999);
    const int number = Editor().currentLevel;
    ClickAndSettle("test_play");
    EXPECT_EQ(LastLine(), "Cannot play an empty board.");

    ResetLevel();
    Click("item_78");
    Tap({2, 8});
    // Three ways of removing: plain, with Shift, and with a digit held as well. Their effects are
    // checked further down, after the level has been saved and read again.
    RightClick(Driver::PositionOf({4, 16}));
    RightClick(Driver::PositionOf({0, 0}), {Key::Shift});
    RightClick(Driver::PositionOf({1, 4}), {Key::Digit2, Key::Shift});
    Click("item_23", {Key::Control});
    Enter("goal_count_1", "12");
    Click("item_28", {Key::Shift});
    Enter("drop_rate_1", "50");
    Click("copy_to_all_lines");
    Click("mode");
    Click("Collect");
    Enter("moves", "17");
    ClickAndSettle("save");
    EXPECT_EQ(LastLine(), "Saved Level[" + std::to_string(number) + "] Data!");

    // A goal is stored as block^colour^obstacle:count, so item 23 with a count of 12 becomes
    // -1^1^-1:12. In drop_rate, & parts the lines and _ the entries. The last line shows that the
    // copy reached it: five entries, the first with the edited weight of 50.
    auto row = Stored(ReadLevel(B, number));
    EXPECT_EQ(row["collect_data"], "-1^1^-1:12");
    EXPECT_THAT(row["drop_rate"], testing::EndsWith("&-1^1^-1:50_-1^2^-1:12_-1^3^-1:12_-1^4^-1:12_-1^5^-1:12"));
    EXPECT_EQ(row["star_point_3"], "30000");

    // Going to the neighbour and back makes the editor read the level from its row, so the checks
    // below see what was stored and not what was left in memory. Neither step is held up by a
    // question, as everything is saved.
    Press(Key::Left);
    Settle();
    Press(Key::Right);
    Settle();
    EXPECT_EQ(Level().TileCount(), 76);
    EXPECT_FALSE(Level().IsDropPoint(0));
    EXPECT_FALSE(Level().mapBoard[CellIndex({1, 4})].HasBlock());

    // This edit is not saved: the row still says 17, so the 9 found after the test play can only
    // have come back with the level itself.
    Enter("moves", "9");
    ClickAndSettle("test_play");
    EXPECT_EQ(BlockAt({2, 8})->Type(), BlockType::Rainbow);
    EXPECT_EQ(GameGlobalData.GAME_MODE, GAME_COLLECT);
    ClickAndSettle("back_to_editor");
    // The dropdown counts from 0 and levels from 1.
    EXPECT_EQ(Editor().levelDropdown->Value(), number - 1);
    EXPECT_EQ(Level().leftMove, 9);
    EXPECT_EQ(Level().mode, GAME_COLLECT);
    EXPECT_FALSE(Level().dropAtStart);
    EXPECT_EQ(GameGlobalData.mapToolData, "");
}

TEST_F(LevelEditorTest, EveryWayOutOfATestPlayComesBackToTheEditsAndTellsTheServerNothing) {
    // Calls the game's own win directly, so no board has to be played to its end. The next lambda
    // does the same for a failure and then gives up, which leads to the closing popup.
    const auto win = [this] {
        GamePlay::MClear();
        Settle();
    };
    const auto fail = [this] {
        GamePlay::FailBtn();
        Settle();
        ClickAndSettle("give_up");
    };
    // Some entries hold win and fail by reference, so the table must not outlive this test's
    // scope.
    const std::pair<const char*, Callback> ways[] = {
        {"back to the editor", [this] { ClickAndSettle("back_to_editor"); }},
        {"next after a win", [&] { win(), ClickAndSettle("next"); }},
        {"close after a win", [&] { win(), ClickAndSettle("close"); }},
        {"close after giving up", [&] { fail(), ClickAndSettle("close"); }},
        {"quit from the options", [this] { ClickAndSettle("pause"), ClickAndSettle("quit"); }},
    };
    Open("level");
    GoTo(999);
    ResetLevel();
    Enter("moves", "7");
    // One set of edits goes through all the ways in turn and is not saved in between. Each return
    // must therefore restore it in full, or the next round starts from something else.
    for (const auto& [way, leave] : ways) {
        ClickAndSettle("test_play");
        ASSERT_EQ(Scene::Name(), kGameScene) << way;
        leave();
        ASSERT_EQ(Scene::Name(), kEditorScene) << way;
        EXPECT_EQ(Level().leftMove, 7) << way;
        EXPECT_EQ(Level().TileCount(), kEditorCellCount) << way;
    }
    // Looks at the commands of all rounds together: a test play must report neither its start nor
    // its end.
    for (const std::string& command : line->passedOn) {
        EXPECT_THAT(command, testing::Not(testing::AnyOf(HasSubstr("game_start"), HasSubstr("game_end"))));
    }
}

TEST_F(LevelEditorTest, ATestPlaysWayBackLeavesTheHelpButtonFree) {
    Open("level");
    ClickAndSettle("test_play");
    ASSERT_EQ(Scene::Name(), kGameScene);
    std::map<std::string, Rect> shown;
    // If two widgets share a name, emplace keeps the first.
    for (const WidgetInfo& widget : VisibleWidgets()) shown.emplace(widget.node->name, widget.rect);
    // Needed before the lookups below: operator[] would add an empty rectangle for a missing name,
    // and its intersection would be empty too, so the test would pass without a button.
    ASSERT_TRUE(shown.contains("back_to_editor") && shown.contains("help"));
    EXPECT_TRUE(shown["back_to_editor"].Intersection(shown["help"]).IsEmpty());
}

TEST_F(LevelEditorTest, APogoLevelWithoutItsPathCanBeTriedOut) {
    Open("level");
    GoTo(999);
    ResetLevel();
    Click("mode");
    Click("Pogo stick");
    ClickAndSettle("test_play");
    ASSERT_EQ(Scene::Name(), kGameScene);
    // The missing path must not stop the game from becoming ready for input; it is told in the log
    // instead.
    EXPECT_EQ(CurrentPhase(), EventType::ReadyInput);
    EXPECT_THAT(Log::History(),
                testing::Contains(testing::Field(&Log::Line::text, HasSubstr("[Pogo] The level lacks"))));
}

TEST_F(LevelEditorTest, UnsavedEditsAreAskedAboutBeforeAnotherLevelAndCancelKeepsThem) {
    Open("level");
    // Paints item 78 on one cell, an edit that isPainted can look for after each answer to the
    // question.
    const auto paint = [this] {
        Click("item_78");
        Tap({2, 8});
        Press(Key::Escape);
    };
    const auto isPainted = [this] { return Level().mapBoard[CellIndex({2, 8})].blockType == 78; };
    paint();
    Press(Key::Right);
    ASSERT_TRUE(IsVisible("keep"));
    // Cancel has to undo the move in the dropdown as well: it shows index 0 again, which is level
    // 1.
    ClickAndSettle("cancel");
    EXPECT_EQ(Editor().currentLevel, 1);
    EXPECT_EQ(Editor().levelDropdown->Value(), 0);
    EXPECT_TRUE(isPainted());

    Press(Key::Right);
    ClickAndSettle("discard");
    EXPECT_EQ(Editor().currentLevel, 2);
    // Going back to level 1 reads its row, which the discarded edit never reached.
    Press(Key::Left);
    Settle();
    EXPECT_FALSE(isPainted()) << "as it is stored";

    paint();
    // Adding a sub-level asks nothing although the paint is unsaved; the question comes on the
    // step to the other one. Keep then saves first and carries on with that step, as the line
    // about 1 - 2 shows.
    ClickAndSettle("add_sub_level");
    ClickAndSettle("sub_level_up");
    EXPECT_TRUE(IsVisible("keep")) << "another sub-level";
    ClickAndSettle("keep");
    EXPECT_EQ(LastLine(), "Loading Level[1 - 2] Complete.");
    // Nothing has been edited since the last save, so no question may come up. The way back to
    // level 1 then proves that keep had stored the paint.
    GoTo(2);
    EXPECT_FALSE(IsVisible("keep"));
    GoTo(1);
    EXPECT_TRUE(isPainted());
}

TEST_F(LevelEditorTest, ClosingTheWindowAsksAboutWhatIsNotSavedAndAfterATestPlayToo) {
    Open("level");
    // Asks the window to close and tells whether the program would really quit. False means that
    // it is held open by the question about unsaved edits.
    const auto close = [this] {
        TheDriver().Send(CloseRequested{});
        return TheDriver().TheRuntime().IsQuitRequested();
    };
    // The field star_2 is scoreGoal[1] in the level and star_point_2 in the row.
    Enter("star_2", "12345");
    ASSERT_FALSE(close());
    ClickAndSettle("cancel");
    EXPECT_EQ(Level().scoreGoal[1], 12345);

    // The level comes back from the test play still counting as unsaved; otherwise the next
    // request to close would quit and lose the score.
    PlayAndReturn();
    EXPECT_EQ(Level().scoreGoal[1], 12345);
    ASSERT_FALSE(close());
    // Keep saves and then lets the close go through, so both are checked: the quit and the stored
    // score.
    ClickAndSettle("keep");
    EXPECT_TRUE(TheDriver().TheRuntime().IsQuitRequested());
    EXPECT_EQ(Stored(ReadLevel(B, 1))["star_point_2"], "12345");
}

TEST_F(LevelEditorTest, APopupThatATestPlayLeftWaitingStaysBehind) {
    Open("level");
    GoTo(999);
    ResetLevel();
    ClickAndSettle("test_play");
    ClickAndSettle("pause");
    POPUP_DEFINE.Add(POPUP_COINSHOP);  // as a shop asks for one behind the options
    ClickAndSettle("quit");
    ASSERT_EQ(Scene::Name(), kEditorScene);
    // The second game must start with no popup. A state other than 0 would mean that the coin shop
    // asked for in the first one had been carried over.
    ClickAndSettle("test_play");
    EXPECT_EQ(POPUP_DEFINE.POPUP_STATE, 0);
}

TEST_F(LevelEditorTest, ASaveWarnsOfADropLineOfOneColour) {
    Open("level");
    GoTo(999);
    ResetLevel();
    Click("line_4");
    // Goes from drop_6 down to drop_2, so the rows still to be removed keep their names, and
    // drop_1 is left as the column's only colour.
    for (int row = 6; row > 1; --row) {
        RightClick(FindWidget("drop_" + std::to_string(row)).value());
        Wait(0.5);  // one removal a press
    }
    ClickAndSettle("save");
    // The warning does not hold back the save: both the notice and the line about success are
    // expected.
    const std::string warning =
        "Warning : column 4 drops only red into 9 cells in a line, which match whenever they fill";
    EXPECT_THAT(VisibleTexts(), testing::Contains(warning));
    EXPECT_THAT(LastLine(), StartsWith("Saved Level["));
}

TEST_F(LevelEditorTest, SavingLeavesEveryShippedLevelTheSame) {
    Open("level");
    int number = 1;
    // Ends at the first number without a row, so the test needs no count of the shipped levels.
    for (auto before = Stored(ReadLevel(B, 1)); !before.empty(); before = Stored(ReadLevel(B, ++number))) {
        Editor().LevelSelect(number);
        Settle();
        Editor().SaveMap();
        Settle();
        // Must hold before the rows are compared, since a save that failed would leave the row
        // unchanged and the comparison would pass.
        ASSERT_EQ(LastLine(), "Saved Level[" + std::to_string(number) + "] Data!");
        EXPECT_EQ(Stored(ReadLevel(B, number)), before) << "level " << number;
    }
    // Guards against a loop that never ran: with no row for level 1, number would still be 1 and
    // nothing would have been checked.
    EXPECT_GT(number, 1);
}

TEST_F(LevelEditorTest, PanelsRefuseWhatCannotBeStoredAndGapsHoldBackASave) {
    Open("level");
    GoTo(999);
    Click("obstacles_and_warps");
    // Shift adds to the drop line and Control to the goals. Neither list takes the item offered to
    // it here.
    Click("item_95", {Key::Shift});
    Click("item_112", {Key::Control});
    EXPECT_THAT(Level().line[0].blocks, IsEmpty());
    EXPECT_THAT(Level().goalObject, IsEmpty());
    // Five items are offered and one goal is then taken away again. Three are left, so only four
    // had been accepted.
    for (const char* item : {"item_79", "item_87", "item_95", "item_102", "item_117"}) Click(item, {Key::Control});
    TheDriver().Click("goal_1", {}, PointerButton::Right);
    EXPECT_EQ(Level().goalObject.size(), 3);

    // Two numbered pieces are placed and the first is taken away, which leaves a gap in the
    // numbering.
    Click("item_88");
    Tap({0, 0});
    Tap({0, 2});
    RightClick(Driver::PositionOf({0, 0}));
    // Forgets the commands of the loading, so anything found in sent below must come from the
    // refused save.
    line->sent.clear();
    Click("save");
    EXPECT_TRUE(IsVisible("got_it"));
    EXPECT_THAT(line->sent, IsEmpty());

    Click("moves");
    // Elsewhere Left goes to the previous level and asks for its row. Here it must send nothing.
    Press(Key::Left);
    EXPECT_THAT(line->sent, IsEmpty());
}

TEST_F(LevelEditorTest, NegativeMovesAndStarScoresAreRefused) {
    Open("level");
    // A copy, not a reference, as Level() returns the object that the edits below would change.
    const FRXLevel before = Level();
    for (const char* field : {"moves", "star_1", "star_3"}) {
        Enter(field, "-5");
        EXPECT_THAT(LastLine(), StartsWith("Enter 0 or more for ")) << field;
    }
    EXPECT_EQ(Level().leftMove, before.leftMove);
    EXPECT_EQ(Level().scoreGoal, before.scoreGoal);
    // The field has to go back to the old number too, or it would show a value the level does not
    // have.
    EXPECT_EQ(LevelPanel::Instance()->leftMoveInput->Value(), std::to_string(before.leftMove));

    // Zero is the lowest number accepted, and it must reach the row.
    Enter("moves", "0");
    ClickAndSettle("save");
    EXPECT_EQ(Stored(ReadLevel(B, 1))["moves"], "0");

    // The same rule for values read from a row: a negative one is skipped with a complaint and the
    // level keeps what it had. Complaints come in the reader's order, scores before moves, not in
    // that of the JSON.
    FRXLevel read = before;
    Complaints complaints;
    LevelRow::ReadScoresAndMoves(read, *EditorReply::Parse(R"({"moves":"-5","star_point_2":"-100"})"), complaints);
    EXPECT_EQ(read.leftMove, before.leftMove);
    EXPECT_THAT(complaints, ElementsAre(R"(Skipped star_point_2 "-100")", R"(Skipped moves "-5")"));
}

TEST_F(LevelEditorTest, RandomWeightsThatCannotBeReadAreSavedAsTheyWere) {
    Open("level");
    // Writes the row behind the editor's back, to store weights that cannot be read. The level is
    // already loaded at this point, so only the restart makes the editor read the changed row.
    line->endpoint->Send(
        {.url = kLocalEditorUrl, .form = {{"commands", SaveLevel(B, 1, {{"random_data", "junk^1"}}).dump()}}},
        [](const HttpResponse&) {});
    Restart();
    Open("level");
    EXPECT_THAT(VisibleTexts(), testing::Contains(HasSubstr("random weights cannot all be read")));
    ClickAndSettle("save");
    EXPECT_EQ(Stored(ReadLevel(B, 1))["random_data"], "junk^1");
}

TEST_F(LevelEditorTest, AResetDropsRandomWeightsThatWereNeverSaved) {
    Open("level");
    GoTo(999);
    Click("random_boxes");
    // In the first round the weight is applied but not saved, so the reset drops it and
    // random_data goes out empty. In the second it is saved before the reset, and the save that
    // follows still carries 5:9.
    for (const bool isSaved : {false, true}) {
        Enter("weight_tnt", "9");
        Click("apply_weights");
        if (isSaved) ClickAndSettle("save");
        ResetLevel();
        ClickAndSettle("save");
        EXPECT_THAT(line->sent.back(), HasSubstr(isSaved ? "^5:9^" : R"("random_data":"")"));
    }
}

TEST_F(LevelEditorTest, NothingIsWrittenUntilTheLevelIsShownAndFailuresAreReported) {
    Open("level");
    // From here replies wait until Answer releases them. The second press must do nothing, as
    // level 2 is still loading: the dropdown stays at index 1.
    line->isHolding = true;
    Press(Key::Right);
    Press(Key::Right);
    EXPECT_EQ(Editor().levelDropdown->Value(), 1);
    // The buttons are tried while the load is pending and again after it has failed; neither time
    // may they send a command or leave the editor. An answered request stays in held, so its size
    // is 1 in both rounds.
    for (const bool hasFailed : {false, true}) {
        if (hasFailed) Answer(0, {.status = 500});
        for (const char* button : {"save", "add_sub_level", "test_play"}) Click(button);
        EXPECT_EQ(line->held.size(), 1);
        EXPECT_EQ(Scene::Name(), kEditorScene);
    }

    // Retry is answered at once and adds nothing to held. The save below is therefore request 1
    // and the new sub-level request 2.
    line->isHolding = false;
    ClickAndSettle("retry");
    EXPECT_EQ(LastLine(), "Loading Level[2] Complete.");

    line->isHolding = true;
    Click("save");
    Answer(1, {.status = 500});
    EXPECT_THAT(LastLine(), StartsWith("Saving Level[2] failed"));
    Click("add_sub_level");
    // The new sub-level is listed before the server has answered, so a failure has to take it out
    // again.
    EXPECT_THAT(Editor().subLevelDropdown->Options(), ElementsAre("2 - 1", "2 - 2"));
    Answer(2, {.status = 500});
    EXPECT_THAT(Editor().subLevelDropdown->Options(), ElementsAre("2 - 1"));
}

TEST_F(LevelEditorTest, AFailedLoadSaysWhatFailed) {
    Open("level");
    line->isHolding = true;
    // One case for each source of the reason: the error named in the reply, the bare status if the
    // body names none, and the connection's own error if there was no reply.
    const std::pair<HttpResponse, const char*> failures[] = {
        {{.status = 500, .body = R"({"success":false,"error":"the disk is full"})"}, "the disk is full"},
        {{.status = 404, .body = "<html>"}, "HTTP status 404"},
        {{.state = HttpResponse::State::Error, .error = "Could not connect"}, "Error: Could not connect"},
    };
    // Starts at 2 because the first press leads from level 1 to 2. A failed load does not block
    // the next press, so the messages name levels 2, 3 and 4.
    for (int level = 2; const auto& [response, reason] : failures) {
        Press(Key::Right);
        Answer(line->held.size() - 1, response);
        const std::string expected = fmt::format("Loading Level[{}] failed: {}.", level++, reason);
        EXPECT_EQ(Editor().failureText->text, expected);
        EXPECT_TRUE(IsVisible("Failure"));
        EXPECT_EQ(LastLine(), expected);
    }
}

TEST_F(LevelEditorTest, ASaveCountsOnlyWhenItsReplySaysItSucceeded) {
    Open("level");
    line->isHolding = true;
    // All four replies have status 200, so the body alone decides. Success also counts inside an
    // array; a null reason marks the case that is saved.
    const std::pair<const char*, const char*> replies[] = {
        {R"({"success":false,"error":"the table is locked"})", "the table is locked"},
        {R"({"result":[]})", "the reply does not say that it succeeded"},
        {"<html>", "the reply does not say that it succeeded"},
        {R"([{"success":true,"result":[]}])", nullptr},
    };
    for (const auto& [body, reason] : replies) {
        Click("save");
        Answer(line->held.size() - 1, {.status = 200, .body = body});
        EXPECT_EQ(LastLine(), reason ? fmt::format("Saving Level[1] failed: {}. It is not saved.", reason)
                                     : "Saved Level[1] Data!");
    }
}

TEST_F(LevelEditorTest, ASubLevelComesBackFromItsTestPlayAndLeavesTheOthersAlone) {
    Open("level");
    const int mainMode = Level().mode;
    ClickAndSettle("add_sub_level");
    ClickAndSettle("add_sub_level");
    ClickAndSettle("sub_level_up");
    ResetLevel();
    PlayAndReturn();
    EXPECT_EQ(Level().mode, mainMode);
    ClickAndSettle("sub_level_up");
    EXPECT_EQ(Level().TileCount(), kEditorCellCount);

    ClickAndSettle("save");
    // The reset board must have been written to the sub-level's own row.
    EXPECT_NE(Stored(ReadSubLevel(B, 1, 2))["tile_data"], "");
    GoTo(1);
    EXPECT_EQ(LastLine(), "Loading Level[1] Complete.");

    ClickAndSettle("sub_level_up");
    ClickAndSettle("delete_sub_level");
    // After the deletion the remaining sub-level is listed as 1 - 2, so the numbers run on without
    // a gap.
    EXPECT_THAT(Editor().subLevelDropdown->Options(), ElementsAre("1 - 1", "1 - 2"));
    EXPECT_EQ(Editor().selectedSubLevel, 1);
}

TEST_F(LevelEditorTest, SpeaksToAServerOverHttp) {
    // Commands are told apart by a piece of their text. Whatever is neither the list nor a save
    // gets the last reply, a level whose first star score is no number.
    const LoopbackServer server([](const LoopbackServer::Request& request) -> LoopbackServer::Reply {
        const std::string& command = request.form.at("commands");
        if (command.find("get_game_all_b") != command.npos) return {200, R"({"rows":[{"gid":1},{"gid":"2"}]})"};
        if (command.find("set_data") != command.npos) return {200, R"({"success":true})"};
        return {200, R"([{"moves":"23","star_point_1":"many","sub_cnt":1}])"};
    });
    options.settings.Set("editor.kind", "level");
    options.settings.Set("editor.url", server.Url());
    // The replies come over a real connection, so frames are run until the line appears.
    const auto until = [&](const char* text) {
        return PollUntil([&] { Frames(); }, [&] { return LastLine() == text; });
    };
    // Creates the editor before the first poll, since LastLine() dereferences its instance.
    Frames();
    ASSERT_TRUE(until("Loading Level[1] Complete."));
    EXPECT_THAT(Editor().console->lines[1]->text, HasSubstr("star_point_1"));
    EXPECT_EQ(Editor().totalLevel.size(), 15);
    Click("save");
    ASSERT_TRUE(until("Saved Level[1] Data!"));

    const LoopbackServer::Request save = server.Requests().back();
    EXPECT_EQ(save.method, "POST");
    EXPECT_EQ(save.path, "/gambolin/api.php");
    // The text is compared whole, so the order of keys counts. The moves of 23 that were read come
    // back, while the unreadable star score has been left at 0.
    EXPECT_THAT(save.form, ElementsAre(testing::Pair(
                               "commands",
                               R"({"cmd":"set_data","id":0,"params":{"op":"update","where":{"gid":1},)"
                               R"("from":"spec_game_b","datas":{"gid":1,"block_data":"","tile_data":"",)"
                               R"("block_data_add":"","game_mode":0,"drop_rate":"","collect_data":"","random_data":"",)"
                               R"("star_point_1":"0","star_point_2":"0","star_point_3":"0","moves":"23",)"
                               R"("is_drop":false}}})")));
}

TEST_F(LevelEditorTest, RefusesAListOfMoreLevelsThanItCanShow) {
    // One more than the limit. The list is refused as a whole and not cut short, so no level is
    // listed.
    const LoopbackServer server({.body = LevelList(EditorReply::kMostLevels + 1)});
    options.settings.Set("editor.kind", "level");
    options.settings.Set("editor.url", server.Url());
    Frames();
    ASSERT_TRUE(PollUntil([&] { Frames(); }, [&] { return LastLine() == kTooManyLevels; }));
    EXPECT_THAT(Editor().totalLevel, IsEmpty());
}

TEST_F(LevelEditorTest, ExportRedrawsOnlyWhatHasChanged) {
    Open("level");
    const TemporaryFolder drawings;
    const auto exportLevels = [&] { return ExportLevels(*options.dataFolder, drawings.Path()); };
    const auto first = drawings.Path() / "01.level";
    ASSERT_THAT(exportLevels(), testing::Contains(first));
    // Read before the stream below opens the file, which empties it. That stream is a temporary
    // and closes at the end of its statement, so the export finds the complete text.
    const std::string drawn = *Resources(drawings.Path()).Read("01.level");
    std::ofstream(first) << "# Two lines\n# of comment.\n" << drawn << "# And one more.\n";
    ClickAndSettle("save");
    // Comments are not part of the level, and neither is a save without edits a change, so nothing
    // is drawn again.
    EXPECT_THAT(exportLevels(), IsEmpty());

    Enter("moves", "77");
    Click("obstacles_and_warps");
    Click("item_79");
    Tap({2, 8});
    ClickAndSettle("save");
    EXPECT_THAT(exportLevels(), ElementsAre(first));
    const std::string redrawn = *Resources(drawings.Path()).Read("01.level");
    // The redrawn file keeps the comment at its top, with the new drawing straight after it.
    EXPECT_THAT(redrawn, testing::AllOf(StartsWith("# Two lines\n# of comment.\nmode"), HasSubstr("jack"),
                                        testing::Not(HasSubstr("raw"))));
    EXPECT_EQ(ParseLevelDrawing(redrawn)["moves_crystal"], 77);
}

}  // namespace
}  // namespace frelbix
