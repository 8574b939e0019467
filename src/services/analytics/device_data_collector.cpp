/*
 * Gathers the install's identity and the device's properties into one record. The install's part
 * is created once, stored in the preferences and read back from there on each construction. The
 * device's part is asked of the platform each time, so it follows an update of the system or the
 * app.
 */
#include "services/analytics/device_data_collector.h"

#include <fmt/core.h>

#include "platform/clock.h"
#include "platform/device.h"
#include "platform/uuid.h"
#include "services/analytics/app_event_utility.h"
#include "services/saved.h"

namespace frelbix::AppEvents {
namespace {

// Renaming this key would make an existing install look new, because its presence alone decides
// whether an identity is created.
constexpr char kInstallIdKey[] = "GAE_INSTALL_ID";
constexpr char kInstallTimeKey[] = "GAE_INSTALL_TIME";
constexpr char kInstallDayKey[] = "GAE_INSTALL_DAY_FROM_EPOCH";

void CreateInstallID() {
    Saved().SetString(kInstallIdKey, fmt::format("{}-{}", AppEventUtility::GetUnixTimestamp(), NewUuid()));
    Saved().SetString(kInstallTimeKey, AppEventUtility::GetIsoTimestamp());
    // A local calendar day, not a span of 24 hours: ten minutes after an install at 23:55 the day
    // number is already one higher.
    Saved().SetInt(kInstallDayKey, AppEventUtility::GetDaysFromEpochLocal());
}

}  // namespace

DeviceDataCollector::DeviceDataCollector() {
    if (!Saved().HasKey(kInstallIdKey)) CreateInstallID();
    installID = Saved().GetString(kInstallIdKey);
    installTime = Saved().GetString(kInstallTimeKey);
    installDayFromEpoch = Saved().GetInt(kInstallDayKey);

    const DeviceFacts facts = ThePlatform().device->Facts();
    deviceModel = facts.model;
    osVersion = facts.osRelease;
    platformType = facts.manufacturer.find("Amazon") != std::string::npos ? "Amazon" : "Android";
    manufacturer = facts.manufacturer;
    appVersion = facts.appVersion;
    // The division drops the part of an hour: an offset of +5:30 becomes 5, and -3:30 becomes -3.
    timeOffset = static_cast<int>(ThePlatform().clock->Now().localOffset / std::chrono::hours(1));
    localeCode = facts.culture;
    language = facts.language;
}

std::string DeviceDataCollector::screenResolution() {
    const DeviceFacts facts = ThePlatform().device->Facts();
    return fmt::format("{}x{}", facts.screenWidth, facts.screenHeight);
}

std::string DeviceDataCollector::screenOrientation() {
    const DeviceFacts facts = ThePlatform().device->Facts();
    // A width of zero is taken as a size not known. A square screen falls through to "Portrait".
    if (facts.screenWidth == 0) return "Unknown";
    return facts.screenWidth > facts.screenHeight ? "LandscapeLeft" : "Portrait";
}

}  // namespace frelbix::AppEvents
