// Banner, interstitial and rewarded video. Callers use the static operations, which behave as if nothing had loaded
// until a manager has started.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/component.h"

namespace frelbix {

struct AdEvent;

class AdmobManager : public Component {
public:
    // The amount is 0 when nothing was shown or earned.
    using RewardCallback = std::function<void(float amount)>;

    // An empty unit id switches its kind off, an empty app id all of them.
    std::string appIdAndroid, bannerIdAndroid, interstitialIdAndroid, rewardIdAndroid;
    bool testMode = false;

    // At the top for "top", at the bottom for any other text.
    static void ShowBanner(std::string_view position);
    static void HideBanner();
    static void ShowInterstitial();
    // The callback is called once: when the video closes, or at once if none has loaded.
    static void ShowReward(RewardCallback complete);

    static bool IsBannerLoaded();
    static bool IsInterstitialLoaded();
    static bool IsRewardLoaded();

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void init();
    void loadBanner();
    void loadInterstitial();
    void loadReward();
    void resetReward();
    void OnBannerEvent(const AdEvent& event);
    void OnInterstitialEvent(const AdEvent& event);
    void OnRewardEvent(const AdEvent& event);

    // The first manager that started with an app id.
    static inline Ref<AdmobManager> Instance;

    bool bannerLoaded = false;
    RewardCallback rewardComplete;
    float rewardAmount = 0;
};

}  // namespace frelbix
