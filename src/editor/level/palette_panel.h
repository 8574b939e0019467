// The palette item that the designer is painting with.
#pragma once

#include "core/singleton.h"
#include "editor/level/palette_items.h"

namespace frelbix {

class CellView;
class Text;

// `number` is that of a pocket ball, or a warp's place in its list, from 1; 0 shows none.
void ShowItem(CellView& view, int item, int number = 0);

class PalettePanel : public Singleton<PalettePanel> {
public:
    Ref<CellView> selectedBlockImage;  // follows the pointer
    Ref<CellView> panelBlockImage;
    Ref<Text> selectedName;
    Ref<Node> colorTileMenu, colorTilePogoMenu;
    Ref<Text> poketAnnounce, warpHoleAnnounce;

    int selectedBlock = Item::kNone;

    // Selects or deselects; with Shift the item goes to the drop line instead, and with Control to the goals.
    void ClickObject(int item);
    void Select(int item);
    // Opens or closes one of the two groups of colour tiles, which share their place.
    void ColorTileToggle(bool onPath);

protected:
    void OnCreate() override;

private:
    void Show();
};

}  // namespace frelbix
