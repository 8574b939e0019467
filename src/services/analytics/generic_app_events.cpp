/*
 * Passes each event, user detail and application change to the registered modules. The static
 * calls find the single registry through Instance() and loop over a copy of its list, so they do
 * nothing when there is no registry or no module. A module is told of its registration at once,
 * with the device data that the registry collected when it was built.
 */
#include "services/analytics/generic_app_events.h"

#include <stdexcept>

#include "engine/node.h"

namespace frelbix::AppEvents {

GenericAppEvents::GenericAppEvents() {
    // This relies on FindAll not yet listing the object that is still being built.
    if (!Scene::FindAll<GenericAppEvents>().empty()) {
        throw std::logic_error("You cannot have more than one instance of GeneralAppEvents.");
    }
}

Ref<GenericAppEvents> GenericAppEvents::CreateInstance() {
    return Node::Create("Generic App Events", Scene::SurvivorRoot())->Add<GenericAppEvents>();
}

std::vector<std::shared_ptr<AppEventModule>> GenericAppEvents::Modules() {
    const Ref<GenericAppEvents> registry = Instance();
    return registry ? registry->eventModules : std::vector<std::shared_ptr<AppEventModule>>();
}

void GenericAppEvents::AddModule(std::shared_ptr<AppEventModule> module) {
    // Added to the list first, so an event that the module logs through the registry during
    // OnAdded reaches it too.
    Instance()->eventModules.push_back(module);
    module->OnAdded(GetDeviceInfo());
}

void GenericAppEvents::Log(const std::string& eventName, const Parameters& parameters) {
    Log(eventName, std::nullopt, parameters);
}

void GenericAppEvents::Log(const std::string& eventName, std::optional<float> valueToSum,
                           const Parameters& parameters) {
    // The copied pointers keep the modules alive through the loop. A module added meanwhile gets
    // the next event, not this one.
    for (const auto& module : Modules()) module->Log(eventName, valueToSum, parameters);
}

void GenericAppEvents::SetUserAttribute(const std::string& attribute, const Value& value) {
    for (const auto& module : Modules()) module->SetUserAttribute(attribute, value);
}

void GenericAppEvents::SetUserID(const Value& value) {
    for (const auto& module : Modules()) module->SetUserID(value);
}

void GenericAppEvents::OnFocus(bool focused) {
    for (const auto& module : Modules()) focused ? module->OnAppActivated() : module->OnAppDeactivated();
}

void GenericAppEvents::OnQuit() {
    for (const auto& module : Modules()) module->OnAppQuitted();
    // The base call comes last: the modules are reached through Instance(), which yields none once
    // the application is quitting.
    Singleton::OnQuit();
}

}  // namespace frelbix::AppEvents
