// The level editor and the palette editor work on the same rows.
#include <fmt/format.h>

#include "editor/level/palette_items.h"
#include "editor/palette/map_tool_manager.h"
#include "tapped_editor_fixture.h"

namespace frelbix {
namespace {

// Compares the two editors by the texts they store: what one has saved must come back the same
// when the other opens it and saves it without an edit.
class SharedLevelsTest : public TappedEditorTest {
protected:
    // Each item on a cell of its own, down the columns from `firstIndex`.
    void Paint(int firstIndex, std::initializer_list<int> items) {
        for (const int item : items) {
            Click(fmt::format("item_{}", item));
            Tap(CellAtIndex(firstIndex++));
        }
    }

    std::map<std::string, std::string> Save() {
        ClickAndSettle("save");
        // Makes sure that a save really went out. The row from an earlier save would otherwise
        // compare equal even if this click did nothing.
        EXPECT_THAT(line->sent.back(), testing::HasSubstr("set_data"));
        return Stored(EditorCommand::ReadLevel(TableSet::B, 1));
    }
};

TEST_F(SharedLevelsTest, ThePaletteEditorsWorkSurvivesTheLevelEditor) {
    Open("palette");
    Paint(0, {102, 103, 119, 104, 108, 100, 49, 56, 303, 400, 501, 603, 700, 802, 900, 101, 101});
    // Cells 15 and 16 got the two plain tiles painted last, on which a warp can stand. The
    // selection moves on by itself, so the tap on 16 sets the other end.
    Paint(15, {202});
    Tap(CellAtIndex(16));
    Click("item_305");
    Click("extra_0_0");
    Click("item_500", {Key::Shift});
    Click("item_600", {Key::Shift});
    Click("item_400", {Key::Control});
    const auto saved = Save();

    Open("level");
    EXPECT_EQ(Save(), saved);
}

TEST_F(SharedLevelsTest, TheLevelEditorsWorkSurvivesThePaletteEditor) {
    using namespace Item;
    Open("level");
    const auto shipped = Save();
    Click("path_colour_tiles");
    Paint(0, {kPogoStart, kPath, kPathColorTile, kPogoEnd});
    Click("obstacles_and_warps");
    Paint(36, {kCushion, kRandomBox + 2, kJack, kBall + 1, kRope + 1});
    const auto saved = Save();
    ASSERT_NE(saved.at("block_data"), shipped.at("block_data"));

    Open("palette");
    // Shows that the palette editor has read the level into its own records, so that the equal
    // texts below are its own writing.
    EXPECT_EQ(MapToolManager::Instance()->board.At(CellAtIndex(36)).block.value().obstacleType, ObstacleType::Cushion);
    EXPECT_EQ(Save(), saved);
}

}  // namespace
}  // namespace frelbix
