// The pieces that the screens of all three editors are made of.
#pragma once

#include <array>
#include <vector>

#include "editor/common/cell_view.h"
#include "editor/common/editor_console.h"
#include "editor/common/unsaved_question.h"
#include "scenes/kit/form.h"

namespace frelbix::EditorKit {

using Kit::Box;

// The canvas, with its backdrop.
Ref<Node> Canvas();

// A card with a heading along its top edge, which takes this much of its height.
inline constexpr float kHeadingHeight = 28;
Ref<Node> Section(Ref<Node> parent, std::string heading, Box box);
// Small, dim text.
Ref<Text> Hint(Ref<Node> parent, std::string text, Box box, Align align = Align::Left);

// A cell that shows nothing yet, `scale` times as large as in the game.
Ref<CellView> Cell(Ref<Node> parent, std::string name, Vec2 at, float scale);
// The same with a faint outline for as long as it has no tile.
Ref<CellView> OutlinedCell(Ref<Node> parent, std::string name, Vec2 at, float scale);

// Where a cell lies, from the middle of the board. Negative half-rows are above it.
Vec2 CellPosition(DataPos cell, float scale);
// The 77 cells in the order of cell_index.h, named "Cell_<x>_<y>". At scale 1 they take 715 x 844.
std::vector<Ref<CellView>> Board(Ref<Node> parent, Vec2 center, float scale);

// The cells' coordinates, to lie over a board of that centre and scale. They start out hidden.
Ref<Node> Coordinates(Ref<Node> parent, Vec2 center, float scale);

Ref<InputField> NumberField(Ref<Node> parent, std::string name, Box box, std::size_t digits);
// A row of a field for each star, named "<name>_1" and so on.
std::array<Ref<InputField>, 3> StarFields(Ref<Node> parent, std::string_view name, float y);
// An option's index is the stored game mode.
Ref<Dropdown> ModeChoice(Ref<Node> parent, std::string name, Box box);

Ref<EditorConsole> Console(Ref<Node> parent, Box box);

// A hidden window of this size, which stands over everything and keeps the pointer from what it covers.
Ref<Node> Window(Ref<Node> canvas, std::string name, Box box);
// The question before unsaved work would be thrown away, in a window at `at`.
Ref<UnsavedQuestion> Question(Ref<Node> canvas, Vec2 at);

}  // namespace frelbix::EditorKit
