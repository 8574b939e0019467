// How TutorialManager puts a step on the screen, and takes it off again.
#include "board/create_manager.h"
#include "board/hexa_object.h"
#include "board/tile_object.h"
#include "engine/draw/image.h"
#include "engine/node.h"
#include "engine/timer.h"
#include "services/locale_manager.h"
#include "ui/ingame/tutorial_manager.h"
#include "ui/ingame/tutorial_step.h"
#include "ui/ingame/ui_manager.h"
#include "ui/popups/tutorial_play_popup.h"

namespace frelbix {
namespace {

// How long the "next" button's image stays hidden after a step appears.
constexpr float kReadingTime = 1.5f;

struct WindowPlace {
    std::string_view textLocation;
    Vec2 window, skipButton;
};

constexpr WindowPlace kWindowPlaces[] = {{"0", {0, 428}, {-229, 290}}, {"1", {0, -544}, {-229, 412}}};

}  // namespace

void TutorialManager::Show(const TutorialInfo_Json& row, const TutorialStep& step) {
    ShowSubject(step);
    ShowSpeech(row);
    LightCells(step.litCells, row.tile_mode == 1);
    movePos = step.moveCells;
    isBoomerang = !row.boomerang_coord.empty();
    // A step without a target keeps the earlier cell, which does no harm because isBoomerang says
    // whether a boomerang aims at it.
    bmData = step.boomerangTarget.value_or(bmData);

    if (row.arrow_index > 0) {
        if (!step.arrowCells.empty()) pointers.PointAtCell(step.arrowCells.front(), row.arrow_index);
        // A swap needs two cells; with fewer there is no finger.
        if (movePos.size() >= 2) pointers.ShowSwap(movePos[0], movePos[1]);
    }
    if (Tools::HasSlot(Tool(row.item_index))) TeachTool(Tool(row.item_index));
}

// Raises the one shade that fits the step and lowers the others. An explanation has no shade and
// leaves Switch off; it shows a page of the play popup instead.
void TutorialManager::ShowSubject(const TutorialStep& step) {
    using enum TutorialStep::Kind;
    Switch->SetActive(step.kind != Explanation);
    Blocker->SetActive(step.kind == Cells);
    moveBlocker->SetActive(step.kind == Moves);
    goalBlocker->SetActive(step.kind == Goal);
    if (step.kind == Moves) pointers.PointFrom(moveMarker);
    if (step.kind == Goal) pointers.PointFrom(goalMarker);
    if (step.kind != Explanation) return;
    // Set before the popup is shown, since ShowPopup is not told the page.
    TutorialPlayPopup::Instance()->tutoIDX = step.page;
    TutorialPlayPopup::Instance()->ShowPopup();
}

// A field with a value that means nothing leaves its part as the step before had it.
void TutorialManager::ShowSpeech(const TutorialInfo_Json& row) {
    const Ref<LocaleManager> locale = LocaleManager::Instance();
    // With six characters, 0 to 5 are valid; -1 or 6 keeps the speaker of the step before.
    if (row.character_index >= 0 && row.character_index < std::ssize(characters)) {
        const Character& speaker = characters[row.character_index];
        locale->SetString(characterName, speaker.nameKey);
        characterImage->picture = speaker.picture;
    }
    locale->SetString(desText, row.text_key);

    for (const WindowPlace& place : kWindowPlaces) {
        if (place.textLocation != row.text_location) continue;
        desWindow->SetAnchoredPosition(place.window);
        SkipBtn->SetAnchoredPosition(place.skipButton);
    }

    // With any value but 0 or 1, both isSwapAction and the button stay as they were.
    if (row.is_action != 0 && row.is_action != 1) return;
    isSwapAction = row.is_action == 1;
    NextButtonObj->SetActive(!isSwapAction);
    if (isSwapAction) return;
    // The button object is on at once, but its image follows only after kReadingTime. The timer
    // holds its own reference to the image.
    NextButtonImage->SetActive(false);
    Timer::After(kReadingTime, [button = NextButtonImage] { button->SetActive(true); });
}

void TutorialManager::LightCells(std::vector<DataPos> cells, bool withTiles) {
    // Remembered so that CleanUp can put the same cells back. CleanUp must run before the next
    // step gets here, or the earlier cells would stay lit.
    coordiPos = std::move(cells);
    for (const DataPos cell : coordiPos) {
        if (const Ref<HexaObject> block = BlockAt(cell)) block->SetTutorialBlock();
        // Tiles are lit only when the row's tile_mode is 1; blocks are lit in either case. A cell
        // without a block or a tile is passed over.
        if (const Ref<TileObject> tile = TileAt(cell); tile && withTiles) tile->SetTutorialTile();
    }
}

void TutorialManager::TeachTool(Tool tool) {
    stepTool = tool;
    itemTutoIndex = static_cast<int>(tool);
    // The tool counts as taught once its step is shown, whether or not the player goes on to use
    // it.
    Tools::SetTaught(tool);
    const Ref<UIManager> toolBar = UIManager::Instance();
    toolBar->SetDepth(tool);
    toolBar->InitFreeCheck();
    pointers.PointAtSlot(toolBar->slots[Tools::SlotOf(tool)].rect);
}

void TutorialManager::CleanUp() {
    // The exchange empties the list, so a second call finds no cells to reset. Tiles are reset
    // even if the step lit only blocks, because withTiles is not kept.
    for (const DataPos cell : std::exchange(coordiPos, {})) {
        if (const Ref<HexaObject> block = BlockAt(cell)) block->SetTutorialBlockInit();
        if (const Ref<TileObject> tile = TileAt(cell)) tile->initTutorialTile();
    }
    stepTool = Tool::None;
    UIManager::Instance()->InitDepth();
    pointers.GiveBack();
    Switch->SetActive(false);
}

}  // namespace frelbix
