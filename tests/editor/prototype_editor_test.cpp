/*
 * Paints in the prototype editor, saves and loads, and checks the stored texts and the lists
 * behind the board. Both lists hold an optional record for each cell, row after row, with five
 * cells in even rows and four in odd ones. A freshly opened editor does not show the stored level,
 * so its first save asks before overwriting it, and the tests have to answer that dialog.
 */
#include "core/scene_names.h"
#include "editor/common/editor_commands.h"
#include "editor/common/editor_console.h"
#include "editor/prototype/map_tool.h"
#include "engine/draw/text.h"
#include "platform/headless/offscreen_display.h"
#include "platform/platform.h"
#include "tapped_editor_fixture.h"

namespace frelbix {
namespace {

using namespace testing;

class PrototypeEditorTest : public TappedEditorTest {
protected:
    PrototypeEditorTest() { Open("prototype"); }

    static MapTool& Editor() { return *Scene::FindAll<MapTool>().at(0); }

    void Paint(const char* tool, std::initializer_list<DataPos> cells) {
        Click(tool);
        for (const DataPos cell : cells) Tap(cell);
    }
};

TEST_F(PrototypeEditorTest, SavesWhatWasPaintedAndLoadsOnlyThat) {
    // Sets up what saving must sort out: (3,0) has a tile without a block and is stored as Blank,
    // (2,8) has a block without a tile and is left out, (0,1) is erased with its block, and a
    // second tile on (0,2) leaves the green block there.
    Paint("tile", {{3, 0}, {0, 1}, {0, 2}, {3, 17}});
    Paint("green", {{0, 1}, {0, 2}, {2, 8}});
    Paint("obstacle_5", {{3, 17}});
    Paint("erase", {{0, 1}});
    Paint("tile", {{0, 2}});
    ClickAndSettle("save");
    ClickAndSettle("keep");

    const auto tile = [](TileType type, int x, int y) { return TileDataObject::Serialize({type, {}, x, y}); };
    const BlockDataObject green{.blockType = BlockType::Normal, .colorType = ColorType::Green, .positionY = 2};
    const BlockDataObject obstacle{BlockType(11), ColorType::None, {}, {}, 3, 17, true};
    auto row = Stored(EditorCommand::ReadPrototypeLevel());
    EXPECT_EQ(row["tile_data"], tile(TileType::Blank, 3, 0) + "_" + tile(TileType::Tile_Normal, 0, 2) + "_" +
                                    tile(TileType::Tile_Normal, 3, 17));
    EXPECT_EQ(row["block_data"], BlockDataObject::Serialize(green) + "_" + BlockDataObject::Serialize(obstacle));

    Paint("tile", {{4, 0}});
    Paint("erase", {{3, 17}});
    ClickAndSettle("load");
    ClickAndSettle("discard");
    EXPECT_FALSE(Editor().tileDataList[4]);
    // Seventeen rows lie above (3,17), nine of five cells and eight of four: 45 + 32 + 3 = 80.
    EXPECT_EQ(Editor().mapDataList[80], obstacle);
}

TEST_F(PrototypeEditorTest, AFailedLoadKeepsTheBoardAndForeignTilesAreSkipped) {
    Paint("tile", {{0, 0}});
    line->isHolding = true;
    Click("load");
    Click("discard");
    Answer(0, {.status = 500});
    EXPECT_TRUE(Editor().tileDataList[0]);

    // None of the three is taken: this editor does not keep the first kind, the second lies past
    // the end of an odd row, and the third lies above the board. The painted tile goes as well,
    // since a load replaces the whole board.
    const std::string tiles = TileDataObject::Serialize({TileType::Sand_Tile_Lv1, {}, 1, 0}) + "_" +
                              TileDataObject::Serialize(TileDataObject::Plain({4, 1})) + "_" +
                              TileDataObject::Serialize(TileDataObject::Plain({0, -1}));
    Click("load");
    Click("discard");
    Answer(1, {.status = 200, .body = Json{{"tile_data", tiles}}.dump()});
    EXPECT_THAT(Editor().tileDataList, Each(std::nullopt));
}

TEST_F(PrototypeEditorTest, ASaveThatTheReplyDoesNotConfirmHasFailed) {
    line->isHolding = true;
    Click("save");
    Click("keep");
    // Status 200 is not enough to count as saved; the body has to say so.
    Answer(0, {.status = 200, .body = "[]"});
    EXPECT_EQ(Editor().console->lines.back()->text, "Saving failed: the reply does not say that it succeeded.");
}

TEST_F(PrototypeEditorTest, TheStoredLevelAndTheBoardAreAskedAboutBeforeEitherIsLost) {
    Paint("tile", {{0, 2}});
    ClickAndSettle("save");
    ClickAndSettle("keep");
    Open("prototype");

    ClickAndSettle("save");
    ASSERT_TRUE(IsVisible("keep")) << "saving right after opening would wipe the stored level";
    ClickAndSettle("cancel");
    EXPECT_THAT(line->sent, IsEmpty());
    ClickAndSettle("save");
    // In this dialog discard loads the stored level over the empty board. Index 9 is (0,2), after
    // one row of five and one of four.
    ClickAndSettle("discard");
    EXPECT_TRUE(Editor().tileDataList[9]) << "loaded instead";

    Paint("tile", {{1, 2}});
    for (const char* leave : {"load", "play"}) {
        ClickAndSettle(leave);
        ASSERT_TRUE(IsVisible("keep")) << leave;
        ClickAndSettle("cancel");
        EXPECT_TRUE(Editor().tileDataList[10]) << leave;
    }
    TheDriver().Send(CloseRequested{});
    // Keep saves first and then lets the quit go through, so the tile on (1,2) is in the stored
    // level.
    ClickAndSettle("keep");
    EXPECT_TRUE(TheDriver().TheRuntime().IsQuitRequested());
    EXPECT_THAT(Stored(EditorCommand::ReadPrototypeLevel())["tile_data"],
                HasSubstr(TileDataObject::Serialize({TileType::Tile_Normal, {}, 1, 2})));
}

TEST_F(PrototypeEditorTest, PlayStartsTheGameAndNamesTheWindowForIt) {
    ClickAndSettle("play");
    EXPECT_EQ(Scene::Name(), kLobbyScene);
    EXPECT_EQ(dynamic_cast<OffscreenDisplay&>(*ThePlatform().display).Title(), "Frelbix");
}

}  // namespace
}  // namespace frelbix
