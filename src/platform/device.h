#pragma once

#include <functional>
#include <string>

namespace frelbix {

struct DeviceFacts {
    std::string language = "en";    // two letters
    std::string culture = "en-US";  // language and region
    std::string uniqueId;
    std::string appVersion;
    std::string operatingSystem;
    std::string osRelease;
    std::string model;
    std::string manufacturer;
    int screenWidth = 0;
    int screenHeight = 0;
    float dpi = 0;  // 0 when unknown
};

struct AdvertisingId {
    std::string id;
    bool trackingEnabled = false;
    std::string error;
};

class Device {
public:
    virtual ~Device() = default;

    virtual DeviceFacts Facts() const = 0;
    virtual bool IsNetworkReachable() const = 0;
    virtual void RequestAdvertisingId(std::function<void(const AdvertisingId&)> answer) = 0;

    // Anything but an http or https address is refused with a warning.
    virtual void OpenWebPage(const std::string& url) = 0;
    virtual void OpenStorePage() = 0;
};

}  // namespace frelbix
