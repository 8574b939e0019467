// The palette editor's selection, and the faint copy of it that follows the pointer.
#pragma once

#include "core/singleton.h"
#include "editor/palette/palette_id.h"

namespace frelbix {

class MouseManager : public Singleton<MouseManager> {
public:
    // A child of the canvas.
    Ref<Node> currentCursor;
    int currentCursorID = PaletteId::kNothing;

    // A click on a palette item selects it, or puts it down again. With Shift it goes into or out of the drop table
    // instead, and with Control the goals.
    void SetCursorItem(int ID);

protected:
    void OnFrame() override;
};

}  // namespace frelbix
