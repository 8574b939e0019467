// This computer as the game's device. Its two ids are random and kept with the preferences, so they tell nothing about
// the machine.
#pragma once

#include "platform/device.h"

namespace frelbix {

struct Platform;

class DesktopDevice final : public Device {
public:
    // The platform's preferences must be there already.
    DesktopDevice(Platform& platform, bool headless);

    DeviceFacts Facts() const override;
    bool IsNetworkReachable() const override;
    void RequestAdvertisingId(std::function<void(const AdvertisingId&)> answer) override;
    void OpenWebPage(const std::string& url) override;
    void OpenStorePage() override;

private:
    Platform& platform;
    bool headless;
    DeviceFacts fixedFacts;
};

}  // namespace frelbix
