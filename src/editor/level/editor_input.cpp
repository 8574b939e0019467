/*
 * Turns keys and the mouse into edits of the open level, once per frame. OnFrame reads the keys
 * first and then the mouse, which paints with the left button and erases with the right. Both go
 * through EditBoard, which reports the outcome to MaptoolManager. `isPressSpent`, `wasListOpen`
 * and `wasTyping` carry facts from one frame to the next, so the order in which they are read and
 * set matters.
 */
#include "editor/level/editor_input.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "editor/common/cell_view.h"
#include "editor/common/editor_console.h"
#include "editor/level/board_editing.h"
#include "editor/level/board_panel.h"
#include "editor/level/maptool_manager.h"
#include "editor/level/number_input.h"
#include "editor/level/palette_panel.h"
#include "editor/level/side_panels.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/timer.h"
#include "engine/widgets/widget_events.h"
#include "platform/log.h"

namespace frelbix {
namespace {

using BoardEditing::Layer;

constexpr float kRemovalDelaySeconds = 0.3f;

// The lowest digit counts.
std::optional<Layer> HeldLayerKey() {
    constexpr std::pair<Key, Layer> kKeys[] = {{Key::Digit1, Layer::Tile},
                                               {Key::Digit2, Layer::Block},
                                               {Key::Digit3, Layer::Overlay},
                                               {Key::Digit4, Layer::Top}};
    for (const auto& [key, layer] : kKeys) {
        if (Input::Held(key)) return layer;
    }
    return std::nullopt;
}

// Of the fields to the right, the one that is nearest and most nearly level.
void FocusFieldRightOf(const InputField& from) {
    Ref<InputField> best;
    float bestScore = 0;
    for (const Ref<InputField>& field : Scene::FindAll<InputField>()) {
        const Vec2 way = field->node->WorldPosition() - from.node->WorldPosition();
        // Divides the way to the right by the squared distance: 100 across scores 0.01, 100 across
        // and 50 down 0.008, and 200 across 0.005. The field itself has x = 0, fails the test and
        // so never causes a division by zero.
        const float score = field->IsRunning() && way.x > std::abs(way.y) ? way.x / glm::dot(way, way) : 0;
        // Zero marks a field that does not qualify, and it can never win. On a tie the field found
        // first stays.
        if (score > bestScore) std::tie(best, bestScore) = std::pair(field, score);
    }
    if (best) best->Focus();
}

void EditBoard(const std::function<void(FRXLevel&)>& edit) {
    MaptoolManager& editor = *MaptoolManager::Instance();
    FRXLevel& level = editor.CurrentLevelData();
    // Returns copies, since the edit changes the lists themselves.
    const auto numberings = [&] { return std::pair(level.poketBall.cells, level.warpHole.cells); };
    const auto before = numberings();
    const int tilesBefore = level.TileCount();
    edit(level);
    // BoardEdited is told whether numbers changed or tiles went. Merely adding a tile does not
    // count.
    editor.BoardEdited(numberings() != before || level.TileCount() < tilesBefore);
}

void EraseCell(FRXLevel& level, int cell) {
    const bool isOnBoard = cell < kEditorCellCount;
    // A digit key takes precedence over Shift, and with neither the whole cell goes. Queued cells
    // have no layers or drop points, so for them the keys make no difference.
    if (const auto layer = HeldLayerKey(); layer && isOnBoard)
        return BoardEditing::MatchLayerRemove(level, cell, *layer);
    if (Input::Held(Key::Shift) && isOnBoard) return BoardEditing::DropPointRemove(level, cell);
    BoardEditing::DestroyItem(level, cell);
}

void MarkDropPoint(FRXLevel& level, int cell) {
    if (cell >= kEditorCellCount || level.IsDropPoint(cell)) return;
    BoardEditing::DropPointAdd(level, cell);
    // DropPointAdd does nothing on a cell without a tile, so the mark is checked again before it
    // is logged.
    if (level.IsDropPoint(cell)) Log::Info("count is {}", level.LineOf(cell).canDropPoint.size());
}

}  // namespace

void EditorInput::OnCreate() {
    // Gathered once, so ReadMouse does not notice a drop-down that is made later.
    dropdowns = Scene::FindAll<Dropdown>();
    OnNumberEntered(
        goToLevel, [](int number) { MaptoolManager::Instance()->LevelSelect(number); }, true);
}

void EditorInput::OnFrame() {
    PalettePanel& palette = *PalettePanel::Instance();
    palette.selectedBlockImage->node->Parent()->SetLocalXY(Input::PointerOnCanvas());
    if (Input::Pressed(Key::Escape)) palette.Select(Item::kNone);

    // A key that ends an entry may have taken the focus away already. Counting the last frame's
    // focus keeps that same key from also changing the level or jumping to the level field.
    ReadKeys(wasTyping || WidgetEvents::Current().Focused());
    ReadMouse();
    // Set after ReadMouse, because erasing takes the focus away.
    wasTyping = bool(WidgetEvents::Current().Focused());
    // What it reads comes with input, which wakes this again, but for a held button, which paints or erases on.
    if (!Input::Held(PointerButton::Left) && !Input::Held(PointerButton::Right)) RestUntilChange(kFrame);
}

void EditorInput::ReadKeys(bool isTyping) {
    const Ref<InputField> focused = WidgetEvents::Current().Focused();
    // One chain, so at most one of these acts in a frame, and the earlier one wins.
    if (Input::Pressed(Key::Left) && !isTyping) {
        MaptoolManager::Instance()->LevelDown();
    } else if (Input::Pressed(Key::Right) && !isTyping) {
        MaptoolManager::Instance()->LevelUp();
    } else if (Input::Pressed(Key::B) || Input::Released(Key::B)) {
        // Runs on both edges of the key, and Held tells them apart: true on the press, false on
        // the release.
        BoardPanel::Instance()->PathFindHighlight(Input::Held(Key::B));
    } else if (Input::Pressed(Key::T) || Input::Released(Key::T)) {
        BoardPanel::Instance()->TopLayerHide(Input::Held(Key::T));
    } else if (IsReturnPressed() && !isTyping) {
        goToLevel->Focus();
    } else if (Input::Pressed(Key::Tab) && focused) {
        FocusFieldRightOf(*focused);
    } else if (Input::Pressed(Key::Escape)) {
        informWindow->SetActive(false);
    }
}

void EditorInput::ReadMouse() {
    const bool isPainting = Input::Held(PointerButton::Left);
    // A drop-down's list closes on the press, which leaves the board beneath it under a held button.
    if (Input::Pressed()) isPressSpent = wasListOpen;
    // Updated only after the test above, which needs to know whether a list was open before this
    // press.
    wasListOpen = std::ranges::any_of(dropdowns, [](Ref<Dropdown> dropdown) { return dropdown->IsOpen(); });
    // With both buttons down, painting wins. Erasing pauses while B lights up the path.
    if (!isPainting && (!Input::Held(PointerButton::Right) || Input::Held(Key::B))) return;

    const Ref<Widget> hit = WidgetAt(Input::PointerOnCanvas());
    if (!hit || !MaptoolManager::Instance()->IsLevelShown()) return;
    if (!isPainting) return Erase(hit);
    if (const auto cell = BoardPanel::Instance()->CellOf(hit); cell && !isPressSpent) Paint(*cell);
}

void EditorInput::Paint(int cell) {
    const int item = PalettePanel::Instance()->selectedBlock;
    EditBoard([&](FRXLevel& level) {
        // With nothing selected the left button paints nothing, and Shift makes it mark drop
        // points instead.
        if (item == Item::kNone && Input::Held(Key::Shift)) MarkDropPoint(level, cell);
        if (item == Item::kNone || BoardEditing::Place(level, cell, item)) return;
        MaptoolManager::Instance()->console->Complain("A cell of the pogo path cannot have a warp hole.");
        // Ends this stroke, so the complaint comes once and not in every frame that the button is
        // held.
        isPressSpent = true;
    });
}

void EditorInput::Erase(Ref<Widget> hit) {
    // An edit that is under way belongs to a row that may be about to move.
    WidgetEvents::Current().SetFocus(nullptr);
    if (const auto cell = BoardPanel::Instance()->CellOf(hit)) {
        EditBoard([&](FRXLevel& level) { EraseCell(level, *cell); });
    } else if (removeDelay) {
        // The delay guards only the rows of the side panels; board cells were dealt with above and
        // can be erased without a pause.
        return;
    } else if (const auto entry = DropPanel::Instance()->rows->FindIndex(hit)) {
        DropPanel::Instance()->RemoveDropRateObject(*entry);
        DelayRemoval();
    } else if (const auto goal = GoalPanel::Instance()->rows->FindIndex(hit)) {
        GoalPanel::Instance()->RemoveCollectObject(*goal);
        DelayRemoval();
    }
}

// The next row slides under the pointer at once, and would go too.
void EditorInput::DelayRemoval() {
    // Holding the button over a list therefore removes one row about every 0.3 seconds.
    removeDelay = true;
    Timer::After(kRemovalDelaySeconds, [this] { removeDelay = false; });
}

}  // namespace frelbix
