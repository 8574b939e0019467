/*
 * Holds the item being painted with and shows it with its name and the gap notices. Clicks come in
 * through ClickObject, which either changes the selection or passes the item to the drop or goal
 * panel. Every change of selection or board ends in Show, which reads the open level afresh,
 * because the number shown for a ball or warp depends on it.
 */
#include "editor/level/palette_panel.h"

#include "editor/common/cell_view.h"
#include "editor/level/maptool_manager.h"
#include "editor/level/side_panels.h"
#include "engine/draw/text.h"
#include "engine/input.h"
#include "engine/node.h"

namespace frelbix {
namespace {

void ShowNotice(Text& notice, const std::string& gaps) {
    notice.text = gaps;
    // The parent is switched, so that whatever surrounds the text goes with it.
    notice.node->Parent()->SetActive(!gaps.empty());
}

}  // namespace

// It is drawn from a level of its own, so that it looks just as it will on the board.
void ShowItem(CellView& view, int item, int number) {
    FRXLevel sample;
    MapBoard& cell = sample.mapBoard.front();
    cell.tileType = Item::kTiles.Has(item) ? item : Item::kPlainTile;
    if (Item::kBlocks.Has(item)) cell.blockType = item;
    // An overlay is pictured on a block of random colour.
    if (Item::kOverlays.Has(item)) std::tie(cell.blockType, cell.obstacleType) = std::pair(Item::kBlock, item);
    // Cell 0 gets the number by its place in the list. With 0 it is not listed, and the ball shows
    // none.
    if (Item::kBalls.Has(item) && number > 0) sample.poketBall.Set(number, 0);
    // A warp exists only as an entry in the list, so it needs a place of at least 1 to be drawn.
    if (item == Item::kWarp) sample.warpHole.Set(std::max(number, 1), 0);

    // Blocks and overlays are drawn without the plain tile beneath them.
    const bool showsFloor = Item::kTiles.Has(item) || item == Item::kWarp;
    view.Show(showsFloor ? BoardRecords::TileAt(sample, 0) : std::nullopt, BoardRecords::BlockAt(sample, 0));
}

void PalettePanel::OnCreate() {
    MaptoolManager& editor = *MaptoolManager::Instance();
    editor.loadStarted.Connect([this] { Select(Item::kNone); });
    editor.levelShown.Connect([this] { Select(Item::kNone); });
    // An edit can change the next free number, so the picture is renewed while the selection
    // stays.
    editor.boardChanged.Connect([this] { Show(); });
}

void PalettePanel::ClickObject(int item) {
    if (!MaptoolManager::Instance()->IsLevelShown()) return;
    // Random boxes cannot be collected, so a Control click on one selects it like a plain click.
    const bool isGoalClick = (Item::kBlocks.Has(item) || Item::kOverlays.Has(item)) && !Item::kRandomBoxes.Has(item);
    // Shift is tested first and wins for a block when both keys are held. On a tile it does
    // nothing special.
    if (Input::Held(Key::Shift) && Item::kBlocks.Has(item)) return DropPanel::Instance()->DropRateViewerCheck(item);
    if (Input::Held(Key::Control) && isGoalClick) return GoalPanel::Instance()->CollectViewerCheck(item);
    Select(item == selectedBlock ? Item::kNone : item);
}

void PalettePanel::Select(int item) {
    selectedBlock = item;
    Show();
}

void PalettePanel::ColorTileToggle(bool onPath) {
    // Opening one menu closes the other, and a second call for the same one closes it.
    colorTileMenu->SetActive(!onPath && !colorTileMenu->IsActive());
    colorTilePogoMenu->SetActive(onPath && !colorTilePogoMenu->IsActive());
}

void PalettePanel::Show() {
    MaptoolManager& editor = *MaptoolManager::Instance();
    ShowNotice(*poketAnnounce, editor.poketBallAnnounceText);
    ShowNotice(*warpHoleAnnounce, editor.warpHoleAnnounceText);

    const bool isSelected = selectedBlock != Item::kNone;
    const FRXLevel& level = editor.CurrentLevelData();
    // For any item but the warp this is the next ball number, which ShowItem ignores unless the
    // item is a ball.
    const int nextNumber = (selectedBlock == Item::kWarp ? level.warpHole : level.poketBall).NextNumber();
    for (const Ref<CellView>& view : {selectedBlockImage, panelBlockImage}) {
        view->node->SetActive(isSelected);
        if (isSelected) ShowItem(*view, selectedBlock, nextNumber);
    }
    selectedName->text = isSelected ? Item::Name(selectedBlock) : "Nothing selected";
    // Starts and ends alternate from 1: after two listed warps the next is 3, an entrance, and
    // then 4, an exit.
    if (selectedBlock == Item::kWarp) selectedName->text += nextNumber % 2 == 1 ? ", entrance" : ", exit";
}

}  // namespace frelbix
