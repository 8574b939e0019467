// The regions of the level editor's screen: the palette on the left, the board in the middle, the panels on the right.
#pragma once

#include "scenes/editor/editor_kit.h"

namespace frelbix::LevelEditorViews {

using EditorKit::Hint;
using Kit::Box;

inline constexpr float kControlHeight = 28;

// The regions lie between these heights, below the bar.
inline constexpr float kTop = 310;
inline constexpr float kBottom = -352;
inline constexpr float kGap = 8;

void BuildPalette(Ref<Node> canvas, float left, float width);
void BuildBoard(Ref<Node> canvas, Box box);
void BuildSidePanels(Ref<Node> canvas, float left, float width);

// A picture of a palette item that lets the pointer through.
Ref<CellView> ItemPicture(Ref<Node> parent, int item, Vec2 at, float scale);
// A row of tabs, the first of them on. Returns their pages, which are centred on `parent`.
std::vector<Ref<Node>> Tabs(Ref<Node> parent, Box bar,
                            const std::vector<std::pair<const char*, const char*>>& namesAndTexts);

}  // namespace frelbix::LevelEditorViews
