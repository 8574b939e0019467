/*
 * Scales the shared drag threshold in place by the screen's density, once, on the first frame.
 */
#include "turn/drag_thresholder.h"

#include <algorithm>

#include "engine/scene.h"
#include "engine/widgets/widget_events.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace frelbix {

void DragThresholder::OnFirstFrame() {
    constexpr float kReferenceDpi = 160;
    int& threshold = WidgetEvents::Current().dragThreshold;
    const float scaled = ThePlatform().device->Facts().dpi * static_cast<float>(threshold) / kReferenceDpi;
    // At 320 dpi a threshold of 10 becomes 20; at 120 dpi the result would be 7, so 10 stays.
    threshold = std::max(threshold, static_cast<int>(scaled));
}

}  // namespace frelbix
