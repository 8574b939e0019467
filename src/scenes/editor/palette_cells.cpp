// The cells that the palette editor paints on: the board, and the extra rows.
#include <fmt/format.h>

#include "editor/common/pogo_path.h"
#include "engine/input.h"
#include "engine/node.h"
#include "scenes/editor/palette_panels.h"
#include "scenes/editor/watch.h"

namespace frelbix::PalettePanels {
namespace {

constexpr float kBoardScale = 0.62f;
constexpr Vec2 kBoardCenter{0, -26};
constexpr float kExtraScale = 0.36f;

// A press, or a drag across the cell, paints with the left button and clears with the right.
void MakePaintable(Ref<Widget> cell, Callback paint, Callback clear) {
    const auto apply = [=](PointerButton button) {
        if (button == PointerButton::Left) paint();
        if (button == PointerButton::Right) clear();
    };
    // Read once, here, so PalettePanels::Cursor must have set the cursor before a cell is made
    // paintable.
    const Ref<Node> cursor = MouseManager::Instance()->currentCursor;
    cell->onPointerDown.Connect([=](const PointerEvent& event) { apply(event.button); });
    cell->onPointerExit.Connect([=](const PointerEvent&) { cursor->SetActive(false); });
    cell->onPointerEnter.Connect([=](const PointerEvent&) {
        cursor->SetActive(true);
        // If both buttons are held, left wins. A press that has only just begun is left to
        // onPointerDown; otherwise a cell entered and pressed at the same moment would be painted
        // twice.
        const PointerButton button = Input::Held() ? PointerButton::Left : PointerButton::Right;
        if (Input::Held(button) && !Input::Pressed(button)) apply(button);
    });
}

void CoordinateLabels(Ref<Node> card, Ref<MapToolManager> editor) {
    const Ref<Node> labels = EditorKit::Coordinates(card, kBoardCenter, kBoardScale);
    Watch(
        editor, [=] { return editor->isShowingCoordTexts; }, [=](bool on) { labels->SetActive(on); });
}

// The one that the drop table shows is lit.
void ColumnNumbers(Ref<Node> card, Ref<MapToolManager> editor, float y) {
    for (int column = 0; column < kVisualColumns; ++column) {
        // Taken from a cell of the column, so the number stays above it when kBoardScale changes.
        // kBoardCenter.x is not added because it is 0; a board moved sideways would need it here.
        const float x = EditorKit::CellPosition(DataPos::FromVisualColumn(column, column % 2), kBoardScale).x;
        const Ref<Text> number = Hint(card, std::to_string(column + 1), {x, y, 30, 18}, Align::Center);
        Watch(
            number, [=] { return editor->drops.selectedColumn == column; },
            [=](bool isShown) { number->color = isShown ? Kit::kGold : Form::kDimText; });
    }
}

// The handlers keep the row number they were made with, so a line must stay at the same place in
// the list for good. ShowExtraRows holds to this by hiding surplus lines and not moving them.
void ExtraRow(Ref<Node> list, Ref<MapToolManager> editor, int row) {
    const Ref<Node> line = Kit::Group(list, "ExtraLine", {0, -kColumnPitch * (float(row) + 0.5f)});
    Hint(line, fmt::format("Row {}", row + 1), kRowCaption);
    for (int column = 0; column < kVisualColumns; ++column) {
        Form::Card(line, "Slot", {ColumnX(column), 0, kColumnPitch - 2, kColumnPitch - 2}, Form::kWell);
        const Ref<CellView> cell =
            EditorKit::Cell(line, fmt::format("extra_{}_{}", column, row), {ColumnX(column), 0}, kExtraScale);
        // The cell is drawn at kExtraScale, so dividing by it makes its area one full pitch on
        // screen. Neighbouring cells then touch, and a drag along the row meets no gaps.
        cell->node->size = Vec2(kColumnPitch / kExtraScale);
        MakePaintable(cell, Kit::Calls(editor, &MapToolManager::ClickMapBoardDropInput, column, row),
                      [=] { editor->board.PlaceExtra(PaletteId::kErase, column, row); });
    }
}

// Rows are made when first needed, and hidden when they are removed.
void ShowExtraRows(Ref<Node> list, Ref<MapToolManager> editor, const ExtraBlockRows& rows) {
    // The number of children is taken as the number of rows built so far, so the list must hold
    // nothing else.
    for (auto row = list->Children().size(); row < rows.size(); ++row) ExtraRow(list, editor, static_cast<int>(row));
    for (std::size_t row = 0; const Ref<Node>& line : list->Children()) {
        line->SetActive(row < rows.size());
        if (!line->IsActive()) continue;
        for (int column = 0; const Ref<CellView>& cell : line->GetAllInTree<CellView>()) {
            cell->Show(std::nullopt, rows[row][column++]);
        }
        ++row;
    }
    list->size.y = kColumnPitch * float(rows.size());
}

}  // namespace

void Board(Ref<Node> canvas, Box box) {
    const Ref<MapToolManager> editor = MapToolManager::Instance();
    const Ref<Node> card = EditorKit::Section(canvas, "Board", box);
    const float heading = box.height / 2 - 15;
    Hint(card, "Left paints, right clears", {-100, heading, 170, 22});
    const Ref<Text> balls = Hint(card, "", {50, heading, 120, 22}, Align::Right);
    balls->node->name = "pocket_ball_count";
    Form::CheckBox(card, "coordinates", "Coordinates", {186, heading, 132, 22})->onValueChanged.Connect([=](bool on) {
        editor->ToggleCoordinate(on);
    });
    ColumnNumbers(card, editor, heading - 22);
    CoordinateLabels(card, editor);

    const std::vector<Ref<CellView>> views = EditorKit::Board(card, kBoardCenter, kBoardScale);
    for (int index = 0; index < kEditorCellCount; ++index) {
        // An index stands for the same cell here, in views and in the redraw below.
        const DataPos cell = CellAtIndex(index);
        MakePaintable(views[index], Kit::Calls(editor, &MapToolManager::ClickMapTile, cell),
                      [=] { editor->board.Erase(cell); });
    }
    // The first lambda returns a copy of the whole board, and a change redraws every cell. One
    // changed tile can alter the path sides of others, so redrawing that cell alone would not be
    // enough.
    Watch(
        editor, [=] { return editor->board; },
        [=](const PaletteBoard& board) {
            const std::vector<TileDataObject> tiles = board.Tiles();
            for (int index = 0; index < kEditorCellCount; ++index) {
                const auto& [tile, block] = board.At(CellAtIndex(index));
                views[index]->Show(tile, block, tile ? PathSidesOf(*tile, tiles) : PathSides{});
            }
            balls->text = fmt::format("Pocket balls: {}", board.PocketBallCount());
        });
}

void ExtraRows(Ref<Node> canvas, Box box) {
    const Ref<MapToolManager> editor = MapToolManager::Instance();
    const Ref<Node> card = EditorKit::Section(canvas, "Extra rows", box);
    const Ref<Text> hint = Hint(card, "What you paint on an extra row falls into its column before any random drop.",
                                {0, -10, 260, 60}, Align::Center);
    const Ref<ScrollView> view = Form::ScrollArea(card, "extra_rows", {3, -14, box.width + 6, box.height - 42});
    view->takesDrag = false;  // a drag paints
    // Undoes the shift of 3 given to the view, so the columns stay centred on the card.
    view->content->localPosition.x -= 3;
    Watch(
        view, [=] { return editor->board.ExtraRows(); },
        [=](const ExtraBlockRows& rows) {
            ShowExtraRows(view->content, editor, rows);
            hint->node->SetActive(rows.empty());
        });

    const float heading = box.height / 2 - 17;
    Form::PushButton(card, "add_extra_row", "Add row", {30, heading, 84, 24}, [=] {
        editor->board.AddExtraLine();
        // Shown at once and not left to the Watch, because SetProgress needs the list's new height
        // to reach the new row. When the Watch runs as well, no second line is built.
        ShowExtraRows(view->content, editor, editor->board.ExtraRows());
        view->SetProgress(1);
    });
    Form::PushButton(card, "remove_extra_row", "Remove", {130, heading, 96, 24},
                     [=] { editor->board.RemoveExtraLine(); });
}

}  // namespace frelbix::PalettePanels
