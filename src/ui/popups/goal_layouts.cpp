#include "ui/popups/goal_layouts.h"

#include "engine/node.h"

namespace frelbix {

std::span<const GoalLayouts::Slot> GoalLayouts::Show(std::size_t slotCount) const {
    if (ScoreObj) ScoreObj->SetActive(false);
    std::span<const Slot> shown;
    for (const Layout& layout : Collect) {
        layout.root->SetActive(layout.slots.size() == slotCount);
        if (layout.root->IsActive()) shown = layout.slots;
    }
    return shown;
}

}  // namespace frelbix
