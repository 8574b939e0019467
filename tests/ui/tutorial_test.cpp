/*
 * Plays tutorial steps in the running game and checks what is highlighted, which input counts and
 * what is cleaned up afterwards. All but the help test hand their rows to Teach, which ships them,
 * launches the game and enters level 1, so the test goes on from inside the level.
 * GameGlobalData.isTutorial tells whether a tutorial is running, and PointersOut whether its icons
 * have gone back to the pool.
 */
#include "core/pools.h"
#include "engine/node.h"
#include "platform/headless/offscreen_display.h"
#include "platform/platform.h"
#include "services/locale_manager.h"
#include "support/column_level.h"
#include "support/hand_over.h"
#include "turn/move_manager.h"
#include "ui/ingame/tutorial_manager.h"
#include "ui/popups/tutorial_play_popup.h"
#include "ui/ui_fixture.h"

namespace frelbix {
namespace {

class TutorialTest : public UiTest {
protected:
    // The rows become steps 1, 2, ... of a level 1 that takes many moves, with their numbers as their texts.
    void Teach(std::vector<TutorialInfo_Json> rows, Saved values = {}) {
        for (int order = 0; TutorialInfo_Json & row : rows) {
            row.gid = 1;
            // A row without an order gets the one after its predecessor, and a given order is
            // kept. Orders 0, 0 and 4 become 1, 2 and 4, which leaves a gap at 3.
            row.order = order = row.order != 0 ? row.order : order + 1;
            row.text_key = "step " + std::to_string(order);
        }
        // With the goal R:3 the taught swap would win at once and no later step could follow. Only
        // the goal changes; the level keeps its 3 moves.
        std::string level = kOneSwapLevel;
        Ship(2, rows, level.replace(level.find("R:3"), 3, "R:99"));
        Launch(values);
        ClickAndSettle("level_1");
    }

    // Counts the pool's nodes that are in use, so 0 after a tutorial shows that each pointer was
    // given back.
    static std::ptrdiff_t PointersOut() {
        return std::ranges::count_if(GameUIPool().Spawned(),
                                     [](Ref<Node> icon) { return icon->name.starts_with("Icon_"); });
    }

    // move_position names the two cells to swap, x and y joined by an underscore and the cells by
    // a caret. The order is left at 0 for Teach to fill in.
    const TutorialInfo_Json swapStep{.coordination = "2_7^2_8^4",
                                     .move_position = "2_7^2_8",
                                     .start_block_point = "2_7",
                                     .arrow_index = 5,
                                     .is_action = 1,
                                     .tile_mode = 1};
    // A tool is used on a single cell, so move_position holds just one.
    const TutorialInfo_Json punchStep{.coordination = "0_6",
                                      .move_position = "0_6",
                                      .start_block_point = "0_6",
                                      .arrow_index = 13,
                                      .is_action = 1,
                                      .item_index = 2};
};

TEST_F(TutorialTest, ASwapStepTakesOnlyItsOwnSwapAndTheNextStepFollowsTheTurn) {
    Teach({swapStep, {.coordination = "move"}, {.order = 4}});
    EXPECT_EQ(BlockAt({2, 7})->node->localPosition.z, -1100);
    EXPECT_EQ(PointersOut(), 2);
    // This swap is not the one asked for, so step 1 has to stay on screen.
    Swap({0, 6}, {0, 7});
    Settle();
    EXPECT_TRUE(Shows("step 1"));

    Swap({2, 7}, {2, 8});
    Until(EventType::ReadyInput);
    // The button comes late: 1.3 seconds after input is ready it is still hidden, and after 1.6
    // seconds it must be there for the click to find it.
    Wait(1.3);
    EXPECT_TRUE(Shows("step 2") && !IsVisible("next"));
    Wait(0.3);
    ClickAndSettle("next");
    EXPECT_FALSE(GameGlobalData.isTutorial) << "the gap before step 4 ends it";
    EXPECT_EQ(PointersOut(), 0);
    // Of the level's 3 moves the taught swap took one. The refused swap before it cost nothing, or
    // 1 would be left.
    EXPECT_EQ(MoveManager::Instance()->moveCount, 2);
}

TEST_F(TutorialTest, SkippingPutsTheBoardBackAndHoldsForTheLevel) {
    Teach({swapStep, swapStep});
    ClickAndSettle("skip");
    EXPECT_EQ(BlockAt({2, 7})->node->localPosition.z, 0);
    // The second row asks for another swap, so a tutorial that was merely paused would show itself
    // again after this turn.
    Swap({2, 7}, {2, 8});
    Settle();
    EXPECT_FALSE(GameGlobalData.isTutorial || IsVisible("skip"));
}

TEST_F(TutorialTest, RowsThatCannotBeReadAreSkipped) {
    // "a_b" holds no numbers and (9, 99) lies far off the drawn board, so neither row gives usable
    // cells. The third row is shown in spite of its character_index of 40.
    Teach({{.coordination = "a_b"}, {.move_position = "2_7^9_99"}, {.coordination = "0_0", .character_index = 40}});
    ExpectError("step 2 of level 1 is skipped");
    EXPECT_TRUE(Shows("step 3"));
}

// At this size the edges of the highlighted parts fall between pixels. Each column of the sky below them, shaded,
// changes only by its gradient from one pixel's row to the next.
TEST_F(TutorialTest, TheShadeAroundAPartOfTheHudIsEvenUpToItsEdge) {
    constexpr float kPixelsPerUnit = 0.759f;
    constexpr int kMostStep = 8;  // in any channel, from one row to the next
    // The widget or goal bar highlighted by each step, with the x on the canvas at which the sky
    // below it is sampled.
    const std::pair<const char*, float> steps[] = {{"moves", -100}, {"goals", -345}};
    Teach({{.text_location = "1", .coordination = "move"}, {.text_location = "1", .coordination = "goal"}});
    auto& display = dynamic_cast<OffscreenDisplay&>(*ThePlatform().display);
    display.SetPixelsPerUnit(kPixelsPerUnit);
    for (const auto& [step, x] : steps) {
        if (step != steps[0].first) {
            // Leaves time for the next button to appear, since a click on a hidden widget fails.
            Wait(2);
            ClickAndSettle("next");
        }
        TheDriver().Draw();
        // One pixel is 1 / 0.759, about 1.32 units, so y visits 34 neighbouring rows of pixels
        // between 400 and 444.
        for (float y = 400; y < 444; y += 1 / kPixelsPerUnit) {
            const Color above = display.PixelAt({x, y + 1 / kPixelsPerUnit});
            const Color here = display.PixelAt({x, y});
            // The largest change among the three channels counts. The limit of 8 out of 255 is a
            // change of about 0.03 in a channel.
            const float step255 =
                255 * std::max({std::abs(above.r - here.r), std::abs(above.g - here.g), std::abs(above.b - here.b)});
            EXPECT_LE(step255, kMostStep) << step << " at " << y;
        }
    }
    display.SetPixelsPerUnit(1);
}

TEST_F(TutorialTest, AToolStepLiftsItsSlotCostsStockAndGivesBothArrowsBack) {
    Teach({punchStep});
    EXPECT_EQ(PointersOut(), 2);
    // Another tool than the one being taught must not become active.
    ClickAndSettle("dart");
    EXPECT_FALSE(GameGlobalData.isUseInGameItem);
    ClickAndSettle("punchgun");
    Tap({0, 6});
    Settle();
    EXPECT_EQ(Player().punchGunCount, 2);
    EXPECT_EQ(PointersOut(), 0);
    EXPECT_FALSE(GameGlobalData.isTutorial);
}

TEST_F(TutorialTest, AToolIsNotTaughtOnAReplay) {
    // With LevelNum at 2, level 1 has been passed already. The swap step behind the tool step does
    // not start either.
    Teach({punchStep, swapStep}, {{"LevelNum", 2}});
    EXPECT_FALSE(GameGlobalData.isTutorial || IsVisible("skip"));
}

TEST_F(TutorialTest, ATestPlayHasNoTutorial) {
    Teach({swapStep});
    // The same rows are still shipped, so the level handed over here is what keeps the tutorial
    // away. It has to be set before the scene loads.
    GameGlobalData.mapToolData = HandOver(kOneSwapLevel);
    TheDriver().TheRuntime().LoadSceneNow(kGameScene);
    Settle();
    EXPECT_FALSE(GameGlobalData.isTutorial);
}

TEST_F(TutorialTest, AnExplanationAdvancesTheTutorialOnlyWhenTheTutorialOpenedIt) {
    Teach({{.coordination = "play_tile"}, swapStep, {.coordination = "goal"}});
    EXPECT_TRUE(Shows("Sand") && !IsVisible("close_book"));
    ClickAndSettle("close");
    ASSERT_TRUE(Shows("step 2"));

    // Ends the tutorial by hand, so that the same explanation can be opened from the help button.
    // The third row remains as a step that closing the help could wrongly lead to.
    TutorialManager::Instance()->CloseTutorial();
    ClickAndSettle("help");
    EXPECT_TRUE(Shows("Sand"));
    ClickAndSettle("close_book");
    EXPECT_FALSE(GameGlobalData.isTutorial);
    EXPECT_EQ(Popup(), 0);
}

TEST_F(TutorialTest, HelpBeginsWithTheLevelsObstaclesAndEveryPageHasItsTexts) {
    StartLevel(ColumnLevel("R R G R brick2 B+rope"));
    ClickAndSettle("help");
    EXPECT_TRUE(Shows("Bricks") && !IsVisible("previous_page"));
    const std::size_t pageCount = HelpTopicsOfLevel().size();
    EXPECT_TRUE(Shows(fmt::format("1 / {}", pageCount)));
    // Click does not wait for the slide to end, so the next press falls into it. If both counted,
    // page 3 would be open.
    Click("next_page");
    ClickAndSettle("next_page");
    EXPECT_TRUE(Shows("Rope")) << "a press during a slide does nothing";
    EXPECT_TRUE(Shows(fmt::format("2 / {}", pageCount)));

    const auto& pages = TutorialPlayPopup::Instance()->pages;
    // Ties the number of pages to the number of NetGun in the enum; adding a page without changing
    // that number breaks the check.
    EXPECT_EQ(pages.size(), static_cast<std::size_t>(HelpTopic::NetGun));
    for (const auto& [topic, page] : pages) {
        // A text that comes back equal to its key counts as missing.
        for (const char* key : {page.titleKey, page.textKey}) EXPECT_NE(LocaleManager::Instance()->GetStr(key), key);
    }
}

}  // namespace
}  // namespace frelbix
