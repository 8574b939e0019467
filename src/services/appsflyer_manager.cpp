/*
 * Hands the developer key and the app id to the platform's attribution service and then starts it.
 */
#include "services/appsflyer_manager.h"

#include <stdexcept>

#include "engine/scene.h"
#include "platform/attribution.h"
#include "platform/platform.h"

namespace frelbix {

void AppsflyerManager::OnFirstFrame() {
    Attribution& attribution = *ThePlatform().attribution;
    if (appsflyerDevKey.empty())
        throw std::invalid_argument("AppsflyerController: You must provide Appsflyer dev key!");
    attribution.SetDeveloperKey(appsflyerDevKey);
    if (androidAppIDInAppsflyer.empty()) {
        throw std::invalid_argument("AppsflyerController: You must provide app identifier!");
    }
    attribution.SetAppId(androidAppIDInAppsflyer);
    // Start comes last, after both checks, so an empty key or app id leaves attribution unstarted.
    attribution.Start(appsflyerDevKey);
}

}  // namespace frelbix
