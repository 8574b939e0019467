#pragma once

#include "engine/component.h"

namespace frelbix {

// Widens the widgets' drag threshold on a dense screen, where a steady finger wanders over more pixels.
class DragThresholder : public Component {
protected:
    void OnFirstFrame() override;
};

}  // namespace frelbix
