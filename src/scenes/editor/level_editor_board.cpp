/*
 * Builds the middle panel: the board, the rows queued above it and a drop point box over each
 * column. The stage has its origin at the board's lower edge, so queued rows extend it upwards
 * without moving the board's cells within it. When BoardPanel reports a new number of rows, Fit
 * adjusts zoom, scrolled height and the columns of boxes together; changing one without the others
 * would put the boxes out of line.
 */
#include <fmt/format.h>

#include <algorithm>

#include "editor/level/board_panel.h"
#include "engine/node.h"
#include "scenes/editor/level_editor_views.h"

namespace frelbix::LevelEditorViews {
namespace {

constexpr float kScale = 0.562f;
constexpr float kBoardHeight = 9 * CellView::kPitch.y * kScale + 16;
constexpr float kQueuedRowPitch = 44;
constexpr float kQueuedScale = 0.44f;
// The board shrinks to make room for queued rows, but only so far; beyond that it scrolls.
constexpr float kLeastZoom = 0.7f;
constexpr float kBarHeight = 40;

float ColumnX(int column) {
    // Just the x is used, so the half-row, 0 for even columns and 1 for odd ones, merely names
    // some cell of the column.
    return EditorKit::CellPosition(DataPos::FromVisualColumn(column, column % 2), kScale).x;
}

// `stage` has its origin at the middle of the board's lower edge.
Ref<CellView> QueuedCell(Ref<Node> stage, int column, int row) {
    // The middle of row 0 is 22 above the board's top edge, that of row 1 is 66 above it.
    const Vec2 at{ColumnX(column), kBoardHeight + kQueuedRowPitch * (float(row) + 0.5f)};
    const Ref<CellView> cell = EditorKit::Cell(stage, fmt::format("Queue_{}_{}", column, row), at, kQueuedScale);
    // The node is scaled, so its size is divided by the same factor: 44 / 0.44 = 100 inside the
    // cell is 44 on the stage.
    cell->node->size = Vec2(ColumnX(1) - ColumnX(0), kQueuedRowPitch) / kQueuedScale;
    Form::Card(cell->node, "Well", {0, 0, cell->node->size.x - 6, cell->node->size.y - 6});
    return cell;
}

void Fit(ScrollView& view, Node& stage, Node& columnBoxes, int queuedRows) {
    const float height = kBoardHeight + kQueuedRowPitch * float(queuedRows);
    // In a view 400 high, a stage of 500 is zoomed to 0.8 and fits. One of 1000 stops at 0.7 and
    // is 700 high, so it scrolls.
    const float zoom = std::clamp(view.node->size.y / height, kLeastZoom, 1.0f);
    view.content->size.y = std::max(view.node->size.y, height * zoom);
    stage.localScale = Vec2(zoom);
    // Content hangs from its top edge, so minus its new height is its lower edge, where the
    // stage's origin belongs.
    stage.SetLocalXY({0, -view.content->size.y});
    view.SetProgress(1);
    // The boxes lie outside the stage and do not share its zoom, so it is applied here. They must
    // have been added in column order.
    for (int column = 0; const Ref<Node>& box : columnBoxes.Children()) box->localPosition.x = ColumnX(column++) * zoom;
}

Ref<Node> BuildDropPointBoxes(Ref<Node> card, CheckBox& boxes, Box box) {
    const float y = box.height / 2 - 46;
    const Ref<Node> columns = Kit::Group(card, "DropPoints", {0, y});
    for (int column = 0; column < kVisualColumns; ++column) {
        // All begin at x 0; Fit spreads them over the columns.
        boxes.columnBoxes[column] = Form::CheckBox(columns, fmt::format("drop_point_{}", column), "", {0, 0, 22, 22});
    }
    const float headingY = box.height / 2 - 17;
    boxes.allColumnsBox = Form::CheckBox(card, "drop_point_all", "All columns", {-48, headingY, 130, 22});
    boxes.dropAtStartBox = Form::CheckBox(card, "drop_at_start", "Start with a drop", {138, headingY, 170, 22});
    return columns;
}

}  // namespace

void BuildBoard(Ref<Node> canvas, Box box) {
    const Ref<Node> card = EditorKit::Section(canvas, "Drop points", box);
    const Ref<BoardPanel> panel = card->Add<BoardPanel>();
    const Ref<Node> columnBoxes = BuildDropPointBoxes(card, *card->Add<CheckBox>(), box);

    constexpr float kAbove = 60;
    // The well stops 60 below the card's top and 40 above its bottom, which puts its middle 10
    // below the card's.
    const Box window{0, (kBarHeight - kAbove) / 2, box.width - 2 * kGap, box.height - kAbove - kBarHeight};
    Form::Card(card, "Well", window, Form::kWell);
    const Ref<ScrollView> view = Form::ScrollArea(card, "Board", window);
    view->takesDrag = false;  // a drag paints
    const Ref<Node> stage = Kit::Group(view->content, "Stage");
    const Vec2 center{0, kBoardHeight / 2 - 4};
    panel->cells = EditorKit::Board(stage, center, kScale);
    const Ref<Node> labels = EditorKit::Coordinates(stage, center, kScale);
    panel->makeExtraCell = [stage](int column, int row) { return QueuedCell(stage, column, row); };
    // Captures by copy, since the handler is still called after this function has returned.
    const auto fit = [=](int queuedRows) { Fit(*view, *stage, *columnBoxes, queuedRows); };
    panel->onRowCountChanged.Connect(fit);
    // The first layout has to be made by hand, before any change of rows is reported.
    fit(0);

    const float y = (kBarHeight - box.height) / 2 + 2;
    Form::CheckBox(card, "coordinates", "Coordinates", {82 - box.width / 2, y, 140, 22})
        ->onValueChanged.Connect([labels](bool on) { labels->SetActive(on); });
    const float right = box.width / 2 - kGap;
    Hint(card, "Rows queued above", {right - 176, y, 160, 20}, Align::Right);
    Form::PushButton(card, "remove_row", "-", {right - 66, y, 40, kControlHeight},
                     Kit::Calls(panel, &BoardPanel::ExtraLineMinus));
    Form::PushButton(card, "add_row", "+", {right - 20, y, 40, kControlHeight},
                     Kit::Calls(panel, &BoardPanel::ExtraLinePlus));
}

}  // namespace frelbix::LevelEditorViews
