/*
 * Switches on the layout whose slot count matches and returns its slots, or an empty span if none
 * does. The score object goes off, so a score level must switch it on afterwards.
 */
#include "ui/popups/goal_layouts.h"

#include "engine/node_state.h"

namespace frelbix {

std::span<const GoalLayouts::Slot> GoalLayouts::Show(std::size_t slotCount) const {
    if (ScoreObj) SetActive(*ScoreObj, false);
    std::span<const Slot> shown;
    for (const Layout& layout : Collect) {
        SetActive(*layout.root, layout.slots.size() == slotCount);
        if (IsActive(*layout.root)) shown = layout.slots;
    }
    return shown;
}

}  // namespace frelbix
