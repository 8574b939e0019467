#pragma once

#include <string_view>

#include "platform/log.h"
#include "services/analytics/app_event_item.h"

namespace frelbix::AppEventManager {

// The game's entry for app events. No service stands behind it, so the name goes to the log and no further.
inline void sendAppEvent(std::string_view name, const AppEvents::Parameters& /*parameters*/ = {}) {
    Log::Info("Firebase AppEvent : {}", name);
}

}  // namespace frelbix::AppEventManager
