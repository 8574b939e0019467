/*
 * Turns a palette click into a selection or a table toggle, depending on the modifier key held,
 * and keeps the cursor node at the pointer.
 */
#include "editor/palette/mouse_manager.h"

#include "editor/palette/map_tool_manager.h"
#include "engine/input.h"
#include "engine/node_state.h"

namespace frelbix {

void MouseManager::SetCursorItem(int ID) {
    // Shift is tested first, so with both keys held the click goes to the drop table.
    if (Input::Held(Key::Shift)) {
        MapToolManager::Instance()->drops.Toggle(ID);
    } else if (Input::Held(Key::Control)) {
        MapToolManager::Instance()->goals.Toggle(ID);
    } else {
        currentCursorID = ID == currentCursorID ? PaletteId::kNothing : ID;
    }
}

// The pointer moves only with input, which wakes this again.
void MouseManager::OnFrame() {
    SetLocalXY(*currentCursor, Input::PointerOnCanvas());
    RestUntilChange(kFrame);
}

}  // namespace frelbix
