// The registry of the analytics client. It hands events, user data and the application's comings and goings on to its
// modules, in the order they were added. The game does not start the client; this would:
//
//     GenericAppEvents::AddModule(std::make_shared<VesmiraEvent>(VesmiraEventsSetting::FromSettings()));
//     GenericAppEvents::Log("level_clear", {{"level", 7}});
#pragma once

#include <memory>
#include <vector>

#include "core/singleton.h"
#include "services/analytics/app_event_module.h"

namespace frelbix::AppEvents {

class GenericAppEvents : public Singleton<GenericAppEvents> {
public:
    // Throws if there is one already.
    GenericAppEvents();
    static Ref<GenericAppEvents> CreateInstance();

    static const DeviceDataCollector& GetDeviceInfo() { return Instance()->deviceData; }
    static void AddModule(std::shared_ptr<AppEventModule> module);

    static void Log(const std::string& eventName, const Parameters& parameters = {});
    static void Log(const std::string& eventName, std::optional<float> valueToSum, const Parameters& parameters);
    static void SetUserAttribute(const std::string& attribute, const Value& value);
    static void SetUserID(const Value& value);

private:
    void OnFocus(bool focused) override;
    void OnQuit() override;

    // A copy, since a module may add another; empty once the application is quitting.
    static std::vector<std::shared_ptr<AppEventModule>> Modules();

    DeviceDataCollector deviceData;
    std::vector<std::shared_ptr<AppEventModule>> eventModules;
};

}  // namespace frelbix::AppEvents
