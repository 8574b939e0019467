/*
 * Redraws the board, the queued rows and the check boxes from the level whenever MaptoolManager
 * signals a change. Edits to rows and drop points go to the level first and are then reported
 * through BoardEdited. Neither class copies the board; each keeps a count of what it last showed,
 * to tell whether anything else must follow.
 */
#include "editor/level/board_panel.h"

#include <algorithm>

#include "editor/common/cell_view.h"
#include "editor/common/pogo_path.h"
#include "editor/level/board_editing.h"
#include "editor/level/maptool_manager.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/node.h"
#include "engine/widgets/toggle.h"

namespace frelbix {
namespace {

constexpr float kFadedAlpha = 0.3f;

FRXLevel& Level() {
    return MaptoolManager::Instance()->CurrentLevelData();
}

void Fade(Image& image, bool isFaded) {
    image.color.a = isFaded ? kFadedAlpha : 1;
    // Numbers vanish entirely, while the image itself stays at 0.3 of full opacity.
    for (const Ref<Text>& number : image.node->GetAllInTree<Text>()) number->node->tint.a = isFaded ? 0 : 1;
}

std::size_t DropPointCount(const FRXLevel& level) {
    std::size_t count = 0;
    for (const LineDrop& line : level.line) count += line.canDropPoint.size();
    return count;
}

}  // namespace

void BoardPanel::OnCreate() {
    MaptoolManager& editor = *MaptoolManager::Instance();
    for (Signal<>* signal : {&editor.loadStarted, &editor.levelShown, &editor.boardChanged}) {
        signal->Connect([this] { Show(); });
    }
}

std::optional<int> BoardPanel::CellOf(Ref<Widget> widget) const {
    const auto found = std::ranges::find(cells, widget->Get<CellView>());
    // The position in `cells` is the cell index, so the board's views must come first and the
    // queued ones after them in entry order.
    return found == cells.end() ? std::nullopt : std::optional<int>(found - cells.begin());
}

void BoardPanel::ExtraLinePlus() {
    if (!MaptoolManager::Instance()->IsLevelShown()) return;
    BoardEditing::ExtraLinePlus(Level());
    MaptoolManager::Instance()->BoardEdited();
}

void BoardPanel::ExtraLineMinus() {
    // Copied before the edit, as only a comparison afterwards shows whether the row took pocket
    // balls with it.
    const std::vector<int> balls = Level().poketBall.cells;
    BoardEditing::ExtraLineMinus(Level());
    MaptoolManager::Instance()->BoardEdited(Level().poketBall.cells != balls);
}

void BoardPanel::PathFindHighlight(bool on) {
    isPathLit = on;
    Show();
}

void BoardPanel::TopLayerHide(bool on) {
    areWarpsFaded = on;
    Show();
}

void BoardPanel::Show() {
    const FRXLevel& level = Level();
    // Gathered once for the whole board, because the sides of a path tile depend on the other
    // tiles.
    const std::vector<TileDataObject> tiles = BoardRecords::Tiles(level);
    for (int cell = 0; cell < kEditorCellCount; ++cell) {
        CellView& view = *cells[cell];
        const std::optional<TileDataObject> tile = BoardRecords::TileAt(level, cell);
        view.Show(tile, BoardRecords::BlockAt(level, cell), tile ? PathSidesOf(*tile, tiles) : PathSides{});
        const bool hidesPath = isPathLit && level.pathFind.NumberOf(cell) > 0;
        Fade(*view.piece, hidesPath);
        Fade(*view.layer, hidesPath);
        // Two switches can fade a warp, so releasing one key leaves it faded while the other still
        // applies.
        Fade(*view.warp, hidesPath || areWarpsFaded);
    }
    ShowExtraRows(level);
}

void BoardPanel::ShowExtraRows(const FRXLevel& level) {
    const int entries = static_cast<int>(level.extraLine.size());
    // Starts after the views made earlier: with 9 made and 18 entries, it makes entries 9 to 17.
    // Entry 12 lands in column 3 of row 1.
    for (int entry = static_cast<int>(cells.size()) - kEditorCellCount; entry < entries; ++entry) {
        cells.push_back(makeExtraCell(entry % kVisualColumns, entry / kVisualColumns));
    }
    for (int entry = 0; entry < std::ssize(cells) - kEditorCellCount; ++entry) {
        CellView& view = *cells[kEditorCellCount + entry];
        // Views beyond the last entry are hidden and wait for the next longer level.
        view.node->SetActive(entry < entries);
        if (entry < entries) view.Show(std::nullopt, BoardRecords::QueuedBlockAt(level, entry));
    }
    // `shownRows` is already up to date when the signal goes out, so a listener that causes
    // another Show sets off no second signal.
    if (std::exchange(shownRows, level.ExtraRowCount()) != level.ExtraRowCount()) onRowCountChanged.Emit(shownRows);
}

void CheckBox::OnCreate() {
    MaptoolManager& editor = *MaptoolManager::Instance();
    editor.loadStarted.Connect([this] { ChangedLevelCheckBox(); });
    editor.levelShown.Connect([this] { ChangedLevelCheckBox(); });
    editor.boardChanged.Connect([this] {
        // Erasing a tile can take its drop point along, which the boxes must then show. An equal
        // count leaves them as they are.
        if (DropPointCount(Level()) != shownDropPoints) ChangedLevelCheckBox();
    });
    for (int column = 0; column < kVisualColumns; ++column) {
        columnBoxes[column]->onValueChanged.Connect([this, column](bool on) { MapToolCheckBox(column, column, on); });
    }
    allColumnsBox->onValueChanged.Connect([this](bool on) { MapToolCheckBox(0, kVisualColumns - 1, on); });
    dropAtStartBox->onValueChanged.Connect([](bool on) { Level().dropAtStart = on; });
}

// Ticking adds the topmost tile and keeps the drop points already there; clearing removes all of
// the column's points, also those marked by hand.
void CheckBox::MapToolCheckBox(int firstColumn, int lastColumn, bool on) {
    FRXLevel& level = Level();
    for (int column = firstColumn; column <= lastColumn; ++column) {
        if (on) {
            BoardEditing::SearchCanDropPoint(level, column);
        } else {
            level.line[column].canDropPoint.clear();
        }
        // Read back from the level instead of taken from `on`: a column without tiles gets no drop
        // point, and its box must not stay ticked. Setting it silently keeps this method from
        // being called again.
        columnBoxes[column]->SetIsOnSilently(!level.line[column].canDropPoint.empty());
    }
    // Counted before BoardEdited, so that a boardChanged signal in reply sees no difference and
    // does not untick the box for all columns.
    shownDropPoints = DropPointCount(level);
    MaptoolManager::Instance()->BoardEdited();
}

void CheckBox::ChangedLevelCheckBox() {
    const FRXLevel& level = Level();
    for (int column = 0; column < kVisualColumns; ++column) {
        columnBoxes[column]->SetIsOnSilently(!level.line[column].canDropPoint.empty());
    }
    // This box is a command with no state of its own in the level, so it starts out clear.
    allColumnsBox->SetIsOnSilently(false);
    dropAtStartBox->SetIsOnSilently(level.dropAtStart);
    shownDropPoints = DropPointCount(level);
}

}  // namespace frelbix
