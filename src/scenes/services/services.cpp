/*
 * Creates one node that survives scene loads and hangs the program's lasting components and two
 * notice canvases on it. Ids from the platform's settings are handed to the ad and attribution
 * managers here. Order matters where a later step uses an earlier object, as the network manager
 * does with the version.
 */
#include "scenes/services/services.h"

#include "core/version.h"
#include "engine/node.h"
#include "platform/platform.h"
#include "scenes/services/save_notice_view.h"
#include "scenes/services/system_sheet_view.h"
#include "services/admob_manager.h"
#include "services/appsflyer_manager.h"
#include "services/in_app_manager.h"
#include "services/local_data_manager.h"
#include "services/local_push_manager.h"
#include "services/locale_manager.h"
#include "services/network_manager.h"

namespace frelbix {
namespace {

// The ids can follow Add because the manager reads them on its first frame, not in OnCreate. An
// empty app id leaves it unstarted.
void AddAds(Ref<Node> node, const Settings& settings) {
    const Ref<AdmobManager> ads = node->Add<AdmobManager>();
    ads->appIdAndroid = settings.Text("ads.app_id", "placeholder-app");
    ads->bannerIdAndroid = settings.Text("ads.banner_id", "placeholder-banner");
    ads->interstitialIdAndroid = settings.Text("ads.interstitial_id", "placeholder-interstitial");
    ads->rewardIdAndroid = settings.Text("ads.reward_id", "placeholder-reward");
    ads->testMode = settings.Flag("ads.test_mode");
}

}  // namespace

void BuildServices() {
    const Settings& settings = ThePlatform().settings;
    const Ref<Node> services = Node::Create("Services");
    services->SurviveSceneLoads();

    // First, so that it hears of the quit while the language for its reminders is still to be had.
    services->Add<LocalPushManager>();
    // Kept in a variable because the network manager takes its isDevVersion from it below.
    const Ref<Version_FRX> version = services->Add<Version_FRX>();
    services->Add<LocalDataManager>();
    services->Add<LocaleManager>();
    services->Add<NetworkManager>()->isDevVersion = version->isDevVersion;
    services->Add<InAppManager>();
    services->Add<AppsflyerManager>(settings.Text("attribution.key", "placeholder-key"),
                                    settings.Text("attribution.app_id", "placeholder-app"));
    AddAds(services, settings);
    AddSaveNoticeView(services);
    AddSystemSheetView(services);
}

}  // namespace frelbix
