#pragma once

#include <string>

#include "core/singleton.h"

namespace frelbix {

// What this build tells the server about itself, and the development switch.
class Version_FRX : public Singleton<Version_FRX> {
public:
    Version_FRX();

    int versionAndroid = 1;
    std::string Device_Text = "android";
    bool isDevVersion;  // the setting "dev"

protected:
    void OnFirstFrame() override;
};

}  // namespace frelbix
