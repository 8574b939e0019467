// The open level's board and queued rows on the screen, and the check boxes for its drop points.
#pragma once

#include <functional>
#include <optional>

#include "core/singleton.h"
#include "editor/level/level_model.h"
#include "engine/event_signal.h"

namespace frelbix {

class CellView;
class Toggle;
class Widget;

class BoardPanel : public Singleton<BoardPanel> {
public:
    // By cell index. Those of the queued rows are made when first needed, and kept.
    std::vector<Ref<CellView>> cells;
    std::function<Ref<CellView>(int column, int row)> makeExtraCell;
    Signal<int> onRowCountChanged;

    std::optional<int> CellOf(Ref<Widget> widget) const;

    void ExtraLinePlus();
    void ExtraLineMinus();

    // These fade what hides the pogo path, and the warps.
    void PathFindHighlight(bool on);
    void TopLayerHide(bool on);

protected:
    void OnCreate() override;

private:
    void Show();
    void ShowExtraRows(const FRXLevel& level);

    int shownRows = 0;
    bool isPathLit = false;
    bool areWarpsFaded = false;
};

class CheckBox : public Component {
public:
    std::array<Ref<Toggle>, kVisualColumns> columnBoxes;
    Ref<Toggle> allColumnsBox, dropAtStartBox;

protected:
    void OnCreate() override;

private:
    void MapToolCheckBox(int firstColumn, int lastColumn, bool on);
    void ChangedLevelCheckBox();

    std::size_t shownDropPoints = 0;
};

}  // namespace frelbix
