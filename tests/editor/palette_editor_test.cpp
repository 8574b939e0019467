/*
 * Drives the palette editor with clicks, taps and keys in the running game, and checks what it
 * shows, keeps and sends. The constructor opens the editor, which starts on level 1. Requests to
 * the local endpoint pass through the fixture's Line, so a test can read the commands in `sent`,
 * or set `isHolding` and answer the held requests itself, by their place in the order of sending.
 * Stored() asks the endpoint directly, which keeps its reads out of `sent`.
 */
#include <fmt/format.h>

#include "core/game_global_data.h"
#include "core/scene_names.h"
#include "drive/screen_state.h"
#include "editor/palette/map_tool_manager.h"
#include "editor/palette/mouse_manager.h"
#include "engine/node.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/widget.h"
#include "engine/widgets/widget_events.h"
#include "support/loopback_server.h"
#include "tapped_editor_fixture.h"

namespace frelbix {
namespace {

using namespace testing;

class PaletteEditorTest : public TappedEditorTest {
protected:
    PaletteEditorTest() { Open("palette"); }

    // Looked up at each use, because Open() and the way back from a test play build the editor's
    // scene anew. Tests that compare boards copy them first.
    static MapToolManager& Editor() { return *MapToolManager::Instance(); }
    static std::string TextOf(const char* widget) { return Scene::Root()->FindDeep(widget)->Get<Widget>()->Caption(); }
    static Json LevelRead(int level) { return EditorCommand::ReadLevel(TableSet::B, level); }

    void Enter(const char* field, const char* text) {
        Click(field);
        Type(text);
        Press(Key::Return);
    }

    // A full board of random blocks, with no goals, in place of what was not saved.
    void OpenNewLevel() {
        line->isHolding = true;
        Click("next_level");
        if (IsVisible("discard")) Click("discard");
        // An empty list means that the level has no row, so the editor makes a new one. Index 0 is
        // the first request held since Open(), as `held` is not cleared: call this once, before
        // other requests are held. A later one is then number 1.
        Answer(0, {.status = 200, .body = "[]"});
        line->isHolding = false;
    }
};

TEST_F(PaletteEditorTest, OpeningAndSavingChangesNoShippedLevel) {
    // With no levels the loop below would pass without checking anything.
    ASSERT_GE(Editor().maxLevel, 2);
    for (int level = 1; level <= Editor().maxLevel; ++level) {
        const auto before = Stored(LevelRead(level));
        ClickAndSettle("save");
        EXPECT_THAT(VisibleTexts(), testing::Contains(fmt::format("Level[{}] successfully saved.", level)));
        EXPECT_EQ(Stored(LevelRead(level)), before) << level;
        ClickAndSettle("next_level");
    }
}

TEST_F(PaletteEditorTest, ALevelIsBuiltSavedPlayedAndFoundAgain) {
    OpenNewLevel();
    Click("item_601");
    // The first drag paints (0,16) and (0,15), the second erases (4,0) and (4,2). That leaves 75
    // of the 77 tiles and makes (4,4) the top of the last column.
    TheDriver().Drag(Driver::PositionOf({0, 16}), Driver::PositionOf({0, 15}));
    TheDriver().Drag(Driver::PositionOf({4, 0}), Driver::PositionOf({4, 2}), PointerButton::Right);
    Click("item_600", {Key::Control});
    Enter("goal_1_count", "2");
    // Control picks goals and Shift picks drops. Item 6 is already one of the six default drops,
    // so this takes it out and the other five go to 20 each.
    Click("item_6", {Key::Shift});
    Click("drop_point_1");
    Click("set_all_columns");
    Click("add_extra_row");
    Click("item_56");
    Click("extra_4_0");
    Enter("moves", "17");
    ClickAndSettle("save");

    const std::string column = "-1^1^-1:20_-1^2^-1:20_-1^3^-1:20_-1^4^-1:20_-1^5^-1:20&";
    EXPECT_THAT(line->sent.back(),
                AllOf(StartsWith(R"({"cmd":"set_data","id":0,"params":{"op":"update","where":{"gid":2},)"
                                 R"("from":"spec_game_b","datas":{"gid":2,"block_data":")"),
                      HasSubstr(R"("drop_rate":")" + column + column), HasSubstr(R"("collect_data":"-2^-1^0:2")"),
                      EndsWith(R"("moves":"17","is_drop":false}}})")));
    const PaletteBoard built = Editor().board;
    EXPECT_EQ(built.Tiles().size(), 75u);
    EXPECT_TRUE(built.At({4, 4}).tile->isDropStartPoint);

    ClickAndSettle("test_play");
    ASSERT_EQ(Scene::Name(), kGameScene);
    // The level reaches the game through this global, written like a save but with the op
    // `insert`.
    EXPECT_THAT(GameGlobalData.mapToolData, StartsWith(R"({"cmd":"set_data","id":0,"params":{"op":"insert",)"
                                                       R"("from":"spec_game_b","datas":{"gid":2,"block_data":")"));
    EXPECT_EQ(BlockAt({0, 15})->Obstacle(), ObstacleType::Lego);

    ClickAndSettle("back_to_editor");
    EXPECT_EQ(TextOf("level"), "LEVEL 2");
    EXPECT_TRUE(Editor().board == built);
    EXPECT_EQ(TextOf("goal_1_count"), "2");
}

TEST_F(PaletteEditorTest, UnsavedEditsComeBackFromATestPlayAndAreAskedAboutBeforeTheyGo) {
    Enter("moves", "23");
    Click("item_13");
    Tap({2, 8});
    const PaletteBoard painted = Editor().board;
    ClickAndSettle("next_level");
    ASSERT_TRUE(IsVisible("keep"));
    ClickAndSettle("cancel");
    EXPECT_EQ(TextOf("level"), "LEVEL 1");
    EXPECT_TRUE(Editor().board == painted);

    // The way back must restore the edits and also the fact that they are unsaved, or the close
    // request below would quit without asking.
    ClickAndSettle("test_play");
    ASSERT_EQ(Scene::Name(), kGameScene);
    ClickAndSettle("back_to_editor");
    EXPECT_TRUE(Editor().board == painted);
    EXPECT_EQ(TextOf("moves"), "23");

    TheDriver().Send(CloseRequested{});
    ASSERT_TRUE(IsVisible("keep")) << "still not saved";
    ClickAndSettle("cancel");
    EXPECT_FALSE(TheDriver().TheRuntime().IsQuitRequested());
    ClickAndSettle("next_level");
    ClickAndSettle("keep");
    EXPECT_EQ(TextOf("level"), "LEVEL 2");
    EXPECT_EQ(Stored(LevelRead(1))["moves"], "23");
}

TEST_F(PaletteEditorTest, ANewLevelSavesTheTablesThatItShows) {
    // This goal on level 1 must not follow into the new level, which has no goals and shows the
    // six default drops: 100 / 6, rounded to 17.
    Click("item_700", {Key::Control});
    OpenNewLevel();
    EXPECT_FALSE(IsVisible("goal_1"));
    EXPECT_EQ(TextOf("drop_1_rate"), "17");
    ClickAndSettle("save");
    EXPECT_THAT(Stored(LevelRead(2)), AllOf(testing::Contains(Pair("collect_data", "")),
                                            testing::Contains(Pair("drop_rate", StartsWith("-1^1^-1:17_")))));
}

TEST_F(PaletteEditorTest, NothingIsSavedUntilTheNamedLevelIsShown) {
    const PaletteBoard first = Editor().board;
    line->isHolding = true;
    Click("next_level");
    Click("next_level");
    // Level 3 is already named while the board is still that of level 1, so a save now would write
    // one level's blocks over another's.
    Click("save");
    Answer(0, {.status = 200, .body = "[]"});  // overtaken
    Answer(1, {.status = 500});
    EXPECT_THAT(VisibleTexts(), testing::Contains("Loading Level[3] Failed."));
    Click("save");
    Click("test_play");
    // These are the two reads. Neither the saves nor the test play added a request, even after
    // loading had failed.
    EXPECT_EQ(line->held.size(), 2u);
    EXPECT_EQ(Scene::Name(), kEditorScene);
    EXPECT_TRUE(Editor().board == first);
}

TEST_F(PaletteEditorTest, FailedAndRefusedSavesSayWhy) {
    line->isHolding = true;
    // Three saves wait at once and then fail in three ways: no reply in time, an HTTP error, and a
    // reply with status 200 that itself reports an error. The fourth is refused for its moves
    // text.
    Click("save");
    Click("save");
    Click("save");
    Enter("moves", "-");
    Click("save");
    EXPECT_THAT(VisibleTexts(), testing::Contains("Cannot save : enter 0 or more for the moves."));
    Click("next_level");
    Answer(0, {.state = HttpResponse::State::TimedOut});
    Answer(1, {.status = 500});
    Answer(2, {.status = 200, .body = R"({"success":false,"error":"the table is locked"})"});
    EXPECT_THAT(VisibleTexts(), IsSupersetOf({"Level[1] save failed : error code 1 (TimedOut)",
                                              "Level[1] save failed : error code -1 (HTTP status 500)",
                                              "Level[1] save failed : error code -1 (the table is locked)"}));
}

TEST_F(PaletteEditorTest, RefusesAListOfMoreLevelsThanItCanShow) {
    // A real server takes the place of the local endpoint and lists one level more than the limit.
    // Its reply comes in its own time, so frames are polled until the message shows.
    const LoopbackServer server({.body = LevelList(EditorReply::kMostLevels + 1)});
    options.settings.Set("editor.url", server.Url());
    Open("palette");
    ASSERT_TRUE(PollUntil([&] { Frames(); },
                          [] {
                              const std::vector<std::string> texts = VisibleTexts();
                              return std::ranges::find(texts, kTooManyLevels) != texts.end();
                          }));
    EXPECT_THAT(Editor().levelDropdown->Options(), IsEmpty());
}

TEST_F(PaletteEditorTest, ADamagedRowOpensWithWhatCanBeRead) {
    // One good tile stands among damaged texts and a null. What can be read is kept, the
    // unreadable items are counted, and the level still opens.
    const Json row = {{"tile_data", "junk_" + TileDataObject::Serialize(TileDataObject::Plain({2, 8}))},
                      {"block_data", ""},
                      {"block_data_add", "_?_"},
                      {"drop_rate", "-1^1:5_99^99^99:7"},
                      {"collect_data", nullptr},
                      {"game_mode", "x"}};
    line->isHolding = true;
    Click("next_level");
    Answer(0, {.status = 200, .body = row.dump()});
    EXPECT_EQ(Editor().board.Tiles().size(), 1u);
    EXPECT_THAT(VisibleTexts(), testing::Contains("Level[2] : 3 unreadable item(s) left out."));
    Click("item_1", {Key::Control});
    EXPECT_EQ(Editor().goals.Text(), "-1^1^-1:30");
}

TEST_F(PaletteEditorTest, EmptyTextsAreAnEmptyBoardAndNoNewLevel) {
    line->isHolding = true;
    Click("next_level");
    // A row with empty texts is a stored level that is empty. With `[]`, which is no row at all,
    // the editor would fill the board at random.
    Answer(0, {.status = 200, .body = R"({"tile_data":"","block_data":"","drop_rate":""})"});
    EXPECT_THAT(Editor().board.Tiles(), IsEmpty());
}

TEST_F(PaletteEditorTest, ANewStageLeavesTheOpenWorkAlone) {
    Click("item_900");
    Tap({2, 8});
    const PaletteBoard edited = Editor().board;
    const int stage = Editor().maxStage + 1;
    ClickAndSettle("new_stage");
    EXPECT_EQ(line->sent.back(), fmt::format(R"({{"cmd":"set_new_stage","id":1,"params":{{"stage_id":{}}}}})", stage));
    EXPECT_TRUE(Editor().board == edited);

    Open("palette");
    EXPECT_EQ(Editor().maxLevel, stage * 15);
}

TEST_F(PaletteEditorTest, EachBurstOfTheHotKeySavesOnce) {
    line->sent.clear();
    // S alone does not save. With a modifier, two quick presses count as one burst, which 0.3
    // seconds bring to an end, so the two modifiers give two saves.
    Press(Key::S);
    for (const Key modifier : {Key::Control, Key::Command}) {
        Press(Key::S, {modifier});
        Press(Key::S, {modifier});
        Wait(0.3);
    }
    EXPECT_THAT(line->sent, ElementsAre(HasSubstr("set_data"), HasSubstr("set_data")));
}

TEST_F(PaletteEditorTest, ARateCountsOnlyWithReturnAndARightClickRemovesItsRow) {
    OpenNewLevel();
    Click("column_3");
    Enter("drop_2_rate", "50");
    Click("drop_1_rate");
    Type("90");
    // Leaves the field without Return, so the 90 is dropped. The 50 was taken, and the other five
    // rows share the rest at 10 each.
    Click("save");
    EXPECT_EQ(TextOf("drop_1_rate"), "10");
    EXPECT_EQ(Editor().drops.Column(2)[1].dropRate, 50);

    // Removing a row shares the rates out evenly again, the 50 included: 100 / 5 is 20.
    TheDriver().ClickAt(FindWidget("drop_1").value(), {}, PointerButton::Right);
    EXPECT_FALSE(IsVisible("drop_6"));
    EXPECT_EQ(TextOf("drop_1_rate"), "20");
}

TEST_F(PaletteEditorTest, ASaveWarnsOfAColumnThatDropsOneColour) {
    OpenNewLevel();
    Click("column_3");
    Click("drop_point_3");
    // The rows below move up, so five clicks on the first leave the sixth colour alone. Column 3
    // is x 1 in the even rows 0 to 16, hence the 9 cells. The warning does not stop the save.
    for (int row = 0; row < 5; ++row) TheDriver().ClickAt(FindWidget("drop_1").value(), {}, PointerButton::Right);
    ClickAndSettle("save");
    EXPECT_THAT(VisibleTexts(), IsSupersetOf({"Warning : column 3 drops only purple into 9 cells in a line, which "
                                              "match whenever they fill",
                                              "Level[2] successfully saved."}));
}

// The rows' views are redrawn at the end of the frame in which another level arrives, so a click in that frame can
// reach a row that is gone.
TEST_F(PaletteEditorTest, AClickOnARowThatIsGoneTakesNothing) {
    OpenNewLevel();
    Click("add_extra_row");
    Click("item_13");
    line->isHolding = true;
    Click("next_level");
    Click("discard");
    Runtime& runtime = TheDriver().TheRuntime();
    // Pushed events wait for the next frame, so this click is handled in the frame that Answer()
    // runs. The widget's place has to be looked up before that, while the row still exists.
    runtime.Push(PointerMoved{FindWidget("extra_4_0").value()});
    for (const bool down : {true, false}) runtime.Push(ButtonChanged{PointerButton::Left, down});
    Answer(1, {.status = 200, .body = "[]"});
    Frames(2);
    EXPECT_THAT(Editor().board.ExtraRows(), IsEmpty());
}

TEST_F(PaletteEditorTest, TheSelectionAlternatesBetweenWarpEndsAndASecondClickPutsItDown) {
    OpenNewLevel();
    Click("item_202");
    Tap({0, 0});
    // The first tap set a start and moved the selection on to the end. This one is refused, as the
    // cell has a warp, and must not move the selection again, or the third tap would set another
    // start.
    Tap({0, 0});
    Tap({1, 0});
    EXPECT_EQ(Editor().board.At({1, 0}).tile->topLayerType, TopLayerType::Warp_End);
    Click("item_202");
    EXPECT_EQ(MouseManager::Instance()->currentCursorID, PaletteId::kNothing);
}

}  // namespace
}  // namespace frelbix
