// Advertising without advertisers. The rewarded video is a labelled card; banner and interstitial have no fill, unless
// "ads.placeholders" asks for cards for them too.
#pragma once

#include <map>
#include <memory>

#include "platform/ads.h"

namespace frelbix {

struct Platform;

class StandInAds final : public Ads {
public:
    explicit StandInAds(Platform& platform) : platform(platform) {}

    void Initialize(const std::string& appId) override;
    void Load(AdKind kind, const AdRequest& request, Listener listener) override;
    bool IsLoaded(AdKind kind) const override;
    void Show(AdKind kind) override;
    void ShowBanner(BannerPosition position) override;
    void HideBanner() override;

private:
    struct Ad {
        Listener listener;
        bool loaded = false;
    };

    // Says nothing once the advertisement has been replaced.
    static void Tell(const std::weak_ptr<Ad>& ad, const AdEvent& event);

    Platform& platform;
    std::map<AdKind, std::shared_ptr<Ad>> ads;
};

}  // namespace frelbix
