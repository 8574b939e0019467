/*
 * Gives event modules their registration step and two helpers that trim parameters.
 */
#include "services/analytics/app_event_module.h"

#include <algorithm>

namespace frelbix::AppEvents {

void AppEventModule::OnAdded(const DeviceDataCollector& device) {
    // Stored before the two hooks run, because an override may log an event that reads deviceData.
    deviceData = device;
    OnAppLaunched();
    OnAppActivated();
}

Parameters AppEventModule::SanitizeParameters(Parameters parameters) {
    std::erase_if(parameters, [](const auto& entry) { return std::holds_alternative<std::monostate>(entry.second); });
    return parameters;
}

Parameters AppEventModule::CapParameters(Parameters parameters, int parameterCount) {
    while (std::ssize(parameters) > std::max(parameterCount, 0)) {
        // Compares without regard to case: of "B", "C" and "a" with a cap of 2, "C" goes, where
        // plain byte order would drop "a".
        parameters.erase(
            std::ranges::max_element(parameters, {}, [](const auto& entry) { return LowerCased(entry.first); }));
    }
    return parameters;
}

}  // namespace frelbix::AppEvents
