#include "services/examples.h"

#include "engine/widgets/button.h"
#include "services/admob_manager.h"
#include "services/app_event_manager.h"

namespace frelbix {

// None of these does anything unless its advertisement has loaded, so there is no need to ask first.
void AdmobExampleMain::OnFirstFrame() {
    interstitialBtn->onClick.Connect(AdmobManager::ShowInterstitial);
    bannerShowBtn->onClick.Connect([] { AdmobManager::ShowBanner("top"); });
    bannerHideBtn->onClick.Connect(AdmobManager::HideBanner);
    rewardBtn->onClick.Connect([] { AdmobManager::ShowReward(nullptr); });
}

void AppEventExampleMain::OnFirstFrame() {
    AppEventManager::sendAppEvent("이벤트 이름");
    AppEventManager::sendAppEvent("이벤트 이름", {{"user_name", "사용자"}, {"score", 1024768}});
}

}  // namespace frelbix
