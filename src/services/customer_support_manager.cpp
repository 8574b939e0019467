/*
 * Supplies the parts of a help desk link: addresses from the settings, the player's grade and the
 * platform's name. The two desks are read once, at construction, whereas the grade and the
 * platform are looked up at each call.
 */
#include "services/customer_support_manager.h"

#include <stdexcept>

#include "core/version.h"
#include "engine/node.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "services/network_manager.h"

namespace frelbix {
namespace {

constexpr std::pair<std::string_view, std::string_view> kPlatformNames[] = {
    {"ios", "vs-ios"}, {"android", "vs-android"}, {"aws", "vs-amazon"}};

// The prefix selects the desk: "support.vip." reads "support.vip.form_id" where "support." reads
// "support.form_id".
CustomerSupportManager::HelpDesk HelpDeskAt(const std::string& prefix) {
    const Settings& settings = ThePlatform().settings;
    return {settings.Text(prefix + "request_url"), settings.Text(prefix + "form_id"),
            settings.Text(prefix + "help_center_url")};
}

}  // namespace

CustomerSupportManager::CustomerSupportManager() : standard(HelpDeskAt("support.")), vip(HelpDeskAt("support.vip.")) {
    if (!Scene::FindAll<CustomerSupportManager>().empty()) {
        throw std::logic_error("CustomerSupportManager cannot have multiple instances.");
    }
}

std::string CustomerSupportManager::BuildURL(std::string_view urlBase, const std::vector<HttpField>& urlParams) {
    const std::string address = "https://" + std::string(urlBase);
    // The question mark is added only when parameters follow it.
    return urlParams.empty() ? address : address + "?" + QueryText(urlParams);
}

std::string CustomerSupportManager::GetVipGrade() {
    const std::optional<UserInfo_Jons>& user = NetworkManager::Instance()->userInfo;
    // A player without user info counts as "non-payer", as does one whose pay_price is below 1. A
    // paying player with grade "3" gives "vip_3".
    return user && user->pay_price >= 1 ? "vip_" + user->vip_grade : "non-payer";
}

std::string CustomerSupportManager::GetPlatform() {
    for (const auto& [device, name] : kPlatformNames) {
        // The match is exact, including case. A device text that is not in the table gives an
        // empty name.
        if (device == Version_FRX::Instance()->Device_Text) return std::string(name);
    }
    return "";
}

void CustomerSupportManager::OnCreate() {
    // Without this the instance would go away with the scene in which it was created.
    node->SurviveSceneLoads();
}

}  // namespace frelbix
