/*
 * Builds rows of goal slots, each row hidden and one slot longer than the last, beginning with a
 * single slot. The detail decides what a slot contains, and the returned references let the caller
 * fill in the icons and counts, which start empty.
 */
#include "scenes/popups/goal_area.h"

namespace frelbix {
namespace {

using namespace Kit;

constexpr float kSlotPitch = 122;

GoalLayouts::Slot BuildSlot(Ref<Node> slot, GoalDetail detail) {
    if (detail == GoalDetail::Count) {
        return {.icon = Icon(slot, "Icon", {}, {0, 24}, 104),
                .count = Label(slot, "Count", "", {0, -56, 112, 48}, {44})};
    }
    // Both marks take the same corner, so if both were shown the cross would cover the check.
    return {.icon = Icon(slot, "Icon", {}, {0, 4}, 96),
            .check = Icon(slot, "Met", "icon/check", {32, -30}, 52)->node,
            .fail = Icon(slot, "Missed", "icon/cross", {32, -30}, 52)->node};
}

}  // namespace

GoalLayouts BuildGoalLayouts(Ref<Node> area, GoalDetail detail) {
    GoalLayouts goals;
    for (int count = 1; GoalLayouts::Layout & layout : goals.Collect) {
        layout.root = Hidden(Group(area, "Collect_" + std::to_string(count)));
        for (int i = 0; i < count; ++i) {
            // Centres the row on the area: one slot stands at 0, four at -183, -61, 61 and 183.
            const float x = (float(i) - float(count - 1) / 2) * kSlotPitch;
            layout.slots.push_back(BuildSlot(Group(layout.root, "Slot" + std::to_string(i + 1), {x, 0}), detail));
        }
        ++count;
    }
    return goals;
}

}  // namespace frelbix
