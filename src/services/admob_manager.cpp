/*
 * Keeps advertisements of three kinds loaded through the platform's Ads service and shows them on
 * request. The first manager to reach its first frame with an app id becomes Instance, initializes
 * the service and requests each kind that has a unit id. The service then reports through the
 * three event handlers, which also ask for the next interstitial or rewarded video. The static
 * calls go through Instance and do nothing useful before it is set, though a reward callback is
 * still answered with 0.
 */
#include "services/admob_manager.h"

#include "engine/node.h"
#include "engine/scene.h"
#include "engine/timer.h"
#include "platform/ads.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace frelbix {
namespace {

using enum AdEvent::Type;

constexpr float kRewardRetrySeconds = 10;

Ads& Service() {
    return *ThePlatform().ads;
}

// An empty id returns before the log line and the service call, so that kind is never loaded and
// its listener never used.
void Request(AdKind kind, const std::string& unitId, std::string_view stepName, Ads::Listener listener) {
    if (unitId.empty()) return;
    Log::Info("{}", stepName);
    Service().Load(kind, {.unitId = unitId, .childDirected = true}, std::move(listener));
}

}  // namespace

void AdmobManager::ShowBanner(std::string_view position) {
    if (!IsBannerLoaded()) return;
    Log::Info("showBanner");
    Service().ShowBanner(position == "top" ? BannerPosition::Top : BannerPosition::Bottom);
}

void AdmobManager::HideBanner() {
    if (!IsBannerLoaded()) return;
    Log::Info("hideBanner");
    Service().HideBanner();
}

void AdmobManager::ShowInterstitial() {
    if (!IsInterstitialLoaded()) return;
    Log::Info("showInterstitial");
    Service().Show(AdKind::Interstitial);
}

void AdmobManager::ShowReward(RewardCallback complete) {
    if (!IsRewardLoaded()) {
        if (complete) complete(0);
        return;
    }
    Log::Info("showReward");
    // Held until the Closed event delivers the amount. The amount starts again from 0, so that a
    // video closed without a reward does not report the one earned before.
    Instance->rewardComplete = std::move(complete);
    Instance->rewardAmount = 0;
    Service().Show(AdKind::Reward);
}

// Relies on a flag set by the Loaded event, whereas the other two kinds ask the service itself.
bool AdmobManager::IsBannerLoaded() {
    return Instance && Instance->bannerLoaded;
}

bool AdmobManager::IsInterstitialLoaded() {
    return Instance && Service().IsLoaded(AdKind::Interstitial);
}

bool AdmobManager::IsRewardLoaded() {
    return Instance && Service().IsLoaded(AdKind::Reward);
}

// The service's events and the retry timer hold on to this component, which is why it must outlive every scene.
void AdmobManager::OnCreate() {
    node->SurviveSceneLoads();
}

// Waits for the first frame so that whoever added the component has had time to fill in the ids. A
// second manager finds Instance set and stays idle.
void AdmobManager::OnFirstFrame() {
    if (appIdAndroid.empty() || Instance) return;
    Instance = this;
    // Must precede the loading, since test mode replaces the unit ids that the requests use.
    init();
    loadBanner();
    loadInterstitial();
    loadReward();
}

// The app id was checked before this runs, so an empty one keeps the manager off even in test
// mode.
void AdmobManager::init() {
    if (testMode) {
        Log::Info("Run Admob TestMode");
        const Settings& settings = ThePlatform().settings;
        appIdAndroid = settings.Text("ads.test.app_id", "ca-app-pub-3940256099942544~3347511713");
        bannerIdAndroid = settings.Text("ads.test.banner_id", "ca-app-pub-3940256099942544/6300978111");
        interstitialIdAndroid = settings.Text("ads.test.interstitial_id", "ca-app-pub-3940256099942544/1033173712");
        rewardIdAndroid = settings.Text("ads.test.reward_id", "ca-app-pub-3940256099942544/5224354917");
    }
    Service().Initialize(appIdAndroid);
}

void AdmobManager::loadBanner() {
    Request(AdKind::Banner, bannerIdAndroid, "loadBanner", std::bind_front(&AdmobManager::OnBannerEvent, this));
}

void AdmobManager::loadInterstitial() {
    Request(AdKind::Interstitial, interstitialIdAndroid, "loadInterstitial",
            std::bind_front(&AdmobManager::OnInterstitialEvent, this));
}

void AdmobManager::loadReward() {
    Request(AdKind::Reward, rewardIdAndroid, "loadReward", std::bind_front(&AdmobManager::OnRewardEvent, this));
}

// Drops the finished callback before asking for the next video, so that it cannot be called a
// second time.
void AdmobManager::resetReward() {
    Log::Info("resetReward");
    rewardComplete = nullptr;
    loadReward();
}

void AdmobManager::OnBannerEvent(const AdEvent& event) {
    if (event.type == Loaded) {
        Log::Info("onLoadBanner");
        bannerLoaded = true;
    } else if (event.type == FailedToLoad) {
        Log::Info("onFailBanner {}", event.text);
    } else if (event.type == Clicked) {
        Log::Info("onClickBanner");
    }
}

// A click asks for a new interstitial just as closing does.
void AdmobManager::OnInterstitialEvent(const AdEvent& event) {
    if (event.type != Closed && event.type != Clicked) return;
    Log::Info("{}", event.type == Closed ? "onCloseInterstitial" : "onClickInterstitial");
    loadInterstitial();
}

void AdmobManager::OnRewardEvent(const AdEvent& event) {
    switch (event.type) {
        case Loaded: break;
        case FailedToLoad:
            Log::Info("onFailReward {}", event.text);
            // Real time, so the wait does not depend on the game's clock. Each further failure
            // starts another wait of 10 seconds.
            Timer::AfterRealTime(kRewardRetrySeconds, [this] { resetReward(); });
            break;
        case Clicked: Log::Info("onClickReward"); break;
        case Rewarded:
            Log::Info("onCompleteReward");
            // Just noted here and paid out on Closed: Rewarded with 5, then Closed, calls back
            // with 5; Closed alone gives 0.
            rewardAmount = event.amount;
            break;
        case Closed:
            Log::Info("onCloseReward {}", rewardAmount);
            // Has to run before resetReward, which clears the callback.
            if (rewardComplete) Guarded([this] { rewardComplete(rewardAmount); });
            resetReward();
            break;
    }
}

}  // namespace frelbix
