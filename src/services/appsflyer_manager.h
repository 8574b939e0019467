#pragma once

#include <string>

#include "engine/component.h"

namespace frelbix {

// Starts install attribution on its first frame. An empty key or app id raises an error, and the game goes on without.
class AppsflyerManager : public Component {
public:
    AppsflyerManager(std::string devKey, std::string appId)
        : appsflyerDevKey(std::move(devKey)), androidAppIDInAppsflyer(std::move(appId)) {}

private:
    void OnFirstFrame() override;

    std::string appsflyerDevKey;
    std::string androidAppIDInAppsflyer;
};

}  // namespace frelbix
