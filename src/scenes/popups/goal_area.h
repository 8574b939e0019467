#pragma once

#include "scenes/kit/kit.h"
#include "ui/popups/goal_layouts.h"

namespace frelbix {

enum class GoalDetail { Count, Marks };

// The four goal layouts, hidden, in the middle of `area`.
GoalLayouts BuildGoalLayouts(Ref<Node> area, GoalDetail detail);

}  // namespace frelbix
