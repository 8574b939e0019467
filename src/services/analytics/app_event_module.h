#pragma once

#include "engine/ref.h"
#include "services/analytics/app_event_item.h"
#include "services/analytics/device_data_collector.h"

namespace frelbix::AppEvents {

namespace GeneralAppEventNames {
inline constexpr char EVENT_APP_INSTALLED[] = "vs_app_installed";
inline constexpr char EVENT_APP_LAUNCHED[] = "vs_app_launched";
inline constexpr char EVENT_APP_ACTIVATED[] = "vs_app_activated";
inline constexpr char EVENT_APP_DEACTIVATED[] = "vs_app_deactivated";
inline constexpr char EVENT_APP_QUIT[] = "vs_app_quit";
inline constexpr char EVENT_TIME_SPENT[] = "vs_time_spent";
}  // namespace GeneralAppEventNames

// A destination for events. The registry (generic_app_events.h) hands it everything that is logged.
class AppEventModule : public Object {
public:
    virtual void Log(const std::string& eventName, std::optional<float> valueToSum, const Parameters& parameters) = 0;
    virtual void SetUserAttribute(const std::string& /*attribute*/, const Value& /*value*/) {}
    virtual void SetUserID(const Value& /*value*/) {}

    // Being registered counts as a launch and an activation.
    virtual void OnAdded(const DeviceDataCollector& device);
    virtual void OnAppLaunched() {}
    virtual void OnAppActivated() {}
    virtual void OnAppDeactivated() {}
    virtual void OnAppQuitted() {}

    // For destinations that take no nulls, or only so many parameters. The cap keeps the alphabetically first.
    static Parameters SanitizeParameters(Parameters parameters);
    static Parameters CapParameters(Parameters parameters, int parameterCount);

protected:
    std::optional<DeviceDataCollector> deviceData;  // none until it is registered
};

}  // namespace frelbix::AppEvents
