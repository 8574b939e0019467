#pragma once

#include <string>

namespace frelbix::AppEvents {

// The facts about the install and the device that go with every event. The install's are made on the first run and
// kept in the preferences.
struct DeviceDataCollector {
    DeviceDataCollector();

    // These two ask the device anew. "1080x1920", and "Portrait", "LandscapeLeft" or "Unknown".
    static std::string screenResolution();
    static std::string screenOrientation();

    std::string installID;
    std::string installTime;
    int installDayFromEpoch = 0;
    std::string deviceModel;
    std::string osVersion;
    std::string platformType;
    std::string manufacturer;
    std::string appVersion;
    int timeOffset = 0;  // whole hours
    std::string localeCode;
    std::string language;
};

}  // namespace frelbix::AppEvents
