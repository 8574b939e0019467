// The panels of the palette editor's screen. Each fills its box, and watches what it shows.
#pragma once

#include "editor/palette/map_tool_manager.h"
#include "editor/palette/mouse_manager.h"
#include "scenes/editor/editor_kit.h"

namespace frelbix::PalettePanels {

using EditorKit::Hint;
using Kit::Box;

// The item buttons, named "item_<palette id>", "erase" and "remove_block", and below them the selection.
void Menus(Ref<Node> canvas, Box box);
void Cursor(Ref<Node> canvas);

void Board(Ref<Node> canvas, Box box);
void ExtraRows(Ref<Node> canvas, Box box);

void Goals(Ref<Node> canvas, Box box);
void Drops(Ref<Node> canvas, Box box);

// The drop table and the extra rows line up their nine columns, to the right of a caption.
inline constexpr float kColumnPitch = 34;
inline constexpr Box kRowCaption{-152, 0, 48, 26};
constexpr float ColumnX(int column) {
    return -110 + kColumnPitch * float(column);
}

// A section with a hint at the right end of its heading.
Ref<Node> HintedSection(Ref<Node> canvas, std::string heading, std::string hint, Box box);

}  // namespace frelbix::PalettePanels
